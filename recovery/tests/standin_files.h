// Sets up the board-tool stand-in (wirlo_standin.cc) in a test's directory
// and reads back what it recorded there.
//
// Needs: WIRLO_STANDIN_PATH, the built stand-in, or the environment
// variable of that name.
// Promises: the scenario and log formats are the stand-in's own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One run of the tool, as the stand-in saw it.
struct ToolCall {
  int stage = 0;        // the board's stage when the run started
  int descriptors = 0;  // descriptors the run was started with
  int siblings = 0;     // other children of its parent at that moment
  // Which of descriptors 0, 1 and 2 it was started with: "012" when all
  // three, '-' for each closed one, "unknown" where not numbered so.
  std::string standardDescriptors;
  std::vector<std::string> args;

  bool isRead() const { return args.size() > 3 && args[2] == "--register" && args[3] == "-r"; }
};

class StandinScenario {
 public:
  // The next read in `stage` prints exactly `output`.
  StandinScenario& reply(int stage, std::string_view output);
  // The next read in `stage` prints exactly `output`, then exits with
  // `status`.
  StandinScenario& reply(int stage, std::string_view output, int status);
  // The next `times` reads in `stage` show `value` the way the tool does.
  StandinScenario& replyValue(int stage, std::uint32_t value, int times = 1);
  // Every read in `stage` after its replies prints `output`.
  StandinScenario& hold(int stage, std::string_view output);
  // Every run of `form` ("read", "write" or "download") fails.
  StandinScenario& fail(std::string_view form);
  // Every run of `form` does its work, then exits with `status`.
  StandinScenario& exitWith(std::string_view form, int status);
  // Every run of `form` does its work, then is ended by `signal`.
  StandinScenario& endBySignal(std::string_view form, int signal);
  // Every read in `stage` prints `bytes` bytes of progress lines before its
  // usual output.
  StandinScenario& flood(int stage, std::uint64_t bytes);
  // Writes and downloads print nothing.
  StandinScenario& quiet();
  // Every read in `stage` first starts a helper that keeps the read's output
  // open for 30 seconds, writing `writes` over and over unless it is empty.
  StandinScenario& leaveHelper(int stage, std::string_view writes = {});

  void writeTo(const std::filesystem::path& directory) const;

 private:
  std::string lines_;
};

// What the tool prints for a read of `value`.
std::string readOutputOf(std::uint32_t value);

// Copies the stand-in into `directory` as "wirlo.exe".
void installStandin(const std::filesystem::path& directory);

// Every run recorded by the stand-in installed in `directory`; none when it
// never ran.
std::vector<ToolCall> recordedCalls(const std::filesystem::path& directory);

// The helpers' trace in `directory`: a "started" line for each helper
// started, a "done" line for each that saw its 30 seconds through.
std::string helperTrace(const std::filesystem::path& directory);
