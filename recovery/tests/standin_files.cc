#include "standin_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "program_under_test.h"
#include "standin_text.h"

namespace fs = std::filesystem;

StandinScenario& StandinScenario::reply(int stage, std::string_view output) {
  lines_ += "reply " + std::to_string(stage) + " " + escapeLine(output) + "\n";
  return *this;
}

// The status comes before the text because the text runs to the end of the line and may hold
// blanks, giving "reply-exit S N TEXT".
StandinScenario& StandinScenario::reply(int stage, std::string_view output, int status) {
  lines_ += "reply-exit " + std::to_string(stage) + " " + std::to_string(status) + " " +
            escapeLine(output) + "\n";
  return *this;
}

StandinScenario& StandinScenario::replyValue(int stage, std::uint32_t value, int times) {
  // Each repetition appends its own reply line, so times of 0 or less adds nothing; value 0x100
  // with times 2 gives two lines whose text is "value: 00000100" with an escaped line feed.
  for (int i = 0; i < times; ++i) reply(stage, readOutputOf(value));
  return *this;
}

StandinScenario& StandinScenario::hold(int stage, std::string_view output) {
  lines_ += "hold " + std::to_string(stage) + " " + escapeLine(output) + "\n";
  return *this;
}

StandinScenario& StandinScenario::fail(std::string_view form) {
  lines_ += "fail " + std::string(form) + "\n";
  return *this;
}

StandinScenario& StandinScenario::exitWith(std::string_view form, int status) {
  lines_ += "exit " + std::string(form) + " " + std::to_string(status) + "\n";
  return *this;
}

StandinScenario& StandinScenario::endBySignal(std::string_view form, int signal) {
  lines_ += "signal " + std::string(form) + " " + std::to_string(signal) + "\n";
  return *this;
}

StandinScenario& StandinScenario::flood(int stage, std::uint64_t bytes) {
  lines_ += "flood " + std::to_string(stage) + " " + std::to_string(bytes) + "\n";
  return *this;
}

StandinScenario& StandinScenario::quiet() {
  lines_ += "quiet\n";
  return *this;
}

StandinScenario& StandinScenario::leaveHelper(int stage, std::string_view writes) {
  lines_ += "helper " + std::to_string(stage) + " " + escapeLine(writes) + "\n";
  return *this;
}

void StandinScenario::writeTo(const fs::path& directory) const {
  std::ofstream(directory / "wirlo.scenario", std::ios::binary) << lines_;
}

std::string readOutputOf(std::uint32_t value) {
  char digits[16];
  // %08x pads to eight lowercase hex digits (0x100 becomes "00000100"), and sixteen chars hold
  // those eight plus the terminator.
  std::snprintf(digits, sizeof digits, "%08x", value);
  return std::string("value: ") + digits + "\n";
}

void installStandin(const fs::path& directory) {
  fs::create_directories(directory);
  // Overwriting lets one directory take a fresh copy on every install.
  fs::copy_file(programUnderTest("WIRLO_STANDIN_PATH", WIRLO_STANDIN_PATH), directory / "wirlo.exe", fs::copy_options::overwrite_existing);
}

std::vector<ToolCall> recordedCalls(const fs::path& directory) {
  std::vector<ToolCall> calls;
  // A missing log leaves the stream failed, so the first getline ends the loop and no calls are
  // returned.
  std::ifstream log(directory / "wirlo.log", std::ios::binary);
  std::string line;
  while (std::getline(log, line)) {
    // An "arg " line is attached to the latest call record; one that comes before any call falls
    // through to sscanf and throws.
    if (line.rfind("arg ", 0) == 0 && !calls.empty()) {
      calls.back().args.push_back(unescapeLine(line.substr(4)));
      continue;
    }
    ToolCall call;
    char standard[16] = "";
    // %15s caps the text at what the 16-char buffer holds, and all four fields must match or the
    // line is rejected.
    if (std::sscanf(line.c_str(), "call stage=%d fds=%d siblings=%d std=%15s", &call.stage,
                    &call.descriptors, &call.siblings, standard) != 4) {
      throw std::runtime_error("unreadable stand-in log line: " + line);
    }
    call.standardDescriptors = standard;
    calls.push_back(call);
  }
  return calls;
}

std::string helperTrace(const fs::path& directory) {
  std::ifstream trace(directory / "wirlo.helpers", std::ios::binary);
  std::ostringstream text;
  text << trace.rdbuf();
  return text.str();
}
