// rescora with a standard output that cannot take its lines: it says so once
// on standard error, and its exit status still tells the board's fate.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "rescora_fixture.h"

namespace {

using RescoraOutputTest = RescoraTest;

// kReaderGone: a pipe whose reader went away before the run, as in
// `rescora ... | head -c1` once head has its byte.
enum class Stdout { kFull, kClosed, kReaderGone };

struct OutputCase {
  const char* name;
  Stdout stdoutIs;
  std::function<void()> prepare;
  std::vector<std::string> args;
  int exitCode;
  std::string err;
};

const char kNoSpace[] = "rescora: cannot write the output: No space left on device\n";
const char kNoDescriptor[] = "rescora: cannot write the output: Bad file descriptor\n";

// Windows has no errno for a pipe whose reader has gone (its C runtime says
// "Invalid argument"); the system's own message is given instead, which
// under Wine is that of ERROR_PIPE_NOT_CONNECTED.
std::string readerGoneNote() {
  const char* launcher = std::getenv("KELVO_TEST_LAUNCHER");
  const bool underWine = launcher != nullptr && *launcher != '\0';
  return std::string("rescora: cannot write the output: ") +
         (underWine ? "Pipe not connected (error 233)" : "Broken pipe") + "\n";
}

// The same failures show under Wine: a full device fails the Windows write
// with "disk full", and a missing standard output leaves the program an
// invalid handle; the C runtime reports them as ENOSPC and EBADF. A reader
// that has gone ends no run: the board still learns its fate.
TEST_F(RescoraOutputTest, LostOutputIsSaidOnceAndTheExitStatusStillTellsTheBoardsFate) {
  const auto asItIs = [] {};
  const auto withoutDmem1d = [this] { std::filesystem::remove(dir_ / kDmem1d.name); };
  const auto failingWrites = [this] { use(StandinScenario().fail("write")); };
  // The tool's own lines would go to the same gone reader.
  const auto quietTool = [this] { use(StandinScenario().quiet()); };
  const std::vector<OutputCase> cases = {
      {"board brought up, full device", Stdout::kFull, asItIs, standardArguments(), 0, kNoSpace},
      {"board brought up, no standard output", Stdout::kClosed, asItIs, standardArguments(), 0,
       kNoDescriptor},
      {"image missing, full device", Stdout::kFull, withoutDmem1d, standardArguments(),
       255, kNoSpace},
      // The tool's own complaint stays where it was; the note comes last.
      {"tool writes fail, full device", Stdout::kFull, failingWrites,
       standardArguments(), 255,
       std::string("wirlo: write failed: the board does not answer\n") + kNoSpace},
      {"usage line, full device", Stdout::kFull, asItIs, {"--select"}, 255, kNoSpace},
      {"usage line, no standard output", Stdout::kClosed, asItIs, {}, 255, kNoDescriptor},
      {"board brought up, reader gone", Stdout::kReaderGone, quietTool, standardArguments(), 0,
       readerGoneNote()},
      {"image missing, reader gone", Stdout::kReaderGone,
       [&] {
         quietTool();
         withoutDmem1d();
       },
       standardArguments(), 255, readerGoneNote()},
      {"usage line, reader gone", Stdout::kReaderGone, asItIs, {"--select"}, 255,
       readerGoneNote()},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    startOver();
    c.prepare();
    ProgramRun run;
    run.args = c.args;
    run.stdoutClosed = c.stdoutIs == Stdout::kClosed;
    if (c.stdoutIs == Stdout::kFull) run.stdoutFile = "/dev/full";
    run.stdoutReaderGone = c.stdoutIs == Stdout::kReaderGone;

    ProgramResult result = runRescora(run);

    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");
  }
}

#ifndef _WIN32
using RescoraOutputPosixOnlyTest = RescoraTest;

// Started with standard input and output both closed, a new pipe would get
// descriptors 0 and 1; our own progress lines would then land in the tool's
// captured output, and a read that printed nothing would read as the banner's
// dashes, 0, which opens the stage.
TEST_F(RescoraOutputPosixOnlyTest, ProgressNeverLandsInACapturedRead) {
  use(StandinScenario().hold(3, ""));
  ProgramRun run;
  run.args = standardArguments();
  run.stdinClosed = true;
  run.stdoutClosed = true;

  ProgramResult result = runRescora(run);

  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.err, kNoDescriptor);
  EXPECT_EQ(readsInStage(calls(), 3), 100);
}

// rescora itself outlives the gone reader, but each tool run starts with
// SIGPIPE at its default, as from a shell: a tool that writes there is ended
// by it, and its write counts as failed (the failure text is lost with the
// rest of the output).
TEST_F(RescoraOutputPosixOnlyTest, ToolWritingToAGoneReaderIsEndedAsFromAShell) {
  ProgramRun run;
  run.args = standardArguments();
  run.stdoutReaderGone = true;

  ProgramResult result = runRescora(run);

  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.err, "rescora: cannot write the output: Broken pipe\n");
  EXPECT_EQ(argumentsOf(calls()), (std::vector<std::vector<std::string>>{
                                      readArgs("0xa1006000"),
                                      writeArgs("0xa1006008", "0x80000000")}));
}
#endif

}  // namespace
