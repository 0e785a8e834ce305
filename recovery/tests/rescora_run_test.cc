// Whole runs of rescora against the stand-in board, from boot ROM to U-Boot.
#include "rescora_fixture.h"

namespace {

using RescoraRunTest = RescoraTest;

const char kFullRunOutput[] =
    "---------add spl---------\n"
    "reg = 0x80000100\n"
    "[wirlo] 0xa1006008 <- 0x80000000\n"
    "[wirlo] sbl.bin -> 0x80000000\n"
    "[wirlo] 0xa100600c <- 0x1f40\n"
    "[wirlo] 0xa1006004 <- 1\n"
    "---------imem 1d---------\n"
    "[wirlo] 0xa1006078 <- 32768\n"
    "[wirlo] imem1d.bin -> 0x80007d00\n"
    "[wirlo] 0xa1006074 <- 1\n"
    "---------dmem 1d---------\n"
    "reg = 0x0"
    "[wirlo] 0xa1006078 <- 0x1000\n"
    "[wirlo] dmem1d.bin -> 0x80007d00\n"
    "[wirlo] 0xa1006074 <- 1\n"
    "---------imem 2d---------\n"
    "[wirlo] 0xa1006078 <- 32768\n"
    "[wirlo] imem2d.bin -> 0x80007d00\n"
    "[wirlo] 0xa1006074 <- 1\n"
    "---------dmem 2d---------\n"
    "reg = 0x0"
    "[wirlo] 0xa1006078 <- 0x4d2\n"
    "[wirlo] dmem2d.bin -> 0x80007d00\n"
    "[wirlo] 0xa1006074 <- 1\n"
    "---------uboot start---------\n"
    "[wirlo] 0xa1006070 <- 0\n"
    "[wirlo] u-boot.img -> 0x81000000\n"
    "[wirlo] 0xa1006074 <- 0\n";

TEST_F(RescoraRunTest, BringsTheBoardUpInSixStages) {
  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // The tool's own lines ("[wirlo] ...") come out between ours in the order
  // in which they happened.
  EXPECT_EQ(result.out, kFullRunOutput);

  std::vector<std::vector<std::string>> expected = {
      readArgs("0xa1006000"),
      writeArgs("0xa1006008", "0x80000000"),
      downloadArgs("0x80000000", "sbl.bin"),
      writeArgs("0xa100600c", "0x1f40"),
      writeArgs("0xa1006004", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "32768"),
      downloadArgs("0x80007d00", "imem1d.bin"),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "0x1000"),
      downloadArgs("0x80007d00", "dmem1d.bin"),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "32768"),
      downloadArgs("0x80007d00", "imem2d.bin"),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006078", "0x4d2"),
      downloadArgs("0x80007d00", "dmem2d.bin"),
      writeArgs("0xa1006074", "1"),
      readArgs("0xa1006074"),
      writeArgs("0xa1006070", "0"),
      downloadArgs("0x81000000", "u-boot.img"),
      writeArgs("0xa1006074", "0"),
  };
  EXPECT_EQ(argumentsOf(calls()), expected);
}

// What a read prints reaches rescora whole and is read as text: a CR LF
// line end, a value that is not the last line, eight blanks.
TEST_F(RescoraRunTest, ReadOutputIsCapturedAsText) {
  use(StandinScenario()
          .quiet()
          .reply(1, "wirlo 1.0\r\nstatus 80000100\r\n")
          .reply(2, "00000100\nready\n")
          .reply(3, "        \n")
          .reply(5, "0000000\r\n"));

  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "---------add spl---------\n"
            "reg = 0x80000100\n"
            "---------imem 1d---------\n"
            "---------dmem 1d---------\n"
            "reg = 0x0---------imem 2d---------\n"
            "---------dmem 2d---------\n"
            "reg = 0x0reg = 0x0---------uboot start---------\n");
  std::vector<ToolCall> recorded = calls();
  const int expectedReads[] = {1, 2, 1, 1, 2, 1};
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(readsInStage(recorded, stage), expectedReads[stage - 1]) << "stage " << stage;
  }
}

// A tool may leave a program running that keeps a read's output open, as a
// background server started on first use does. The run goes on once the
// tool itself has ended, with all the tool wrote.
TEST_F(RescoraRunTest, ProgramTheToolLeavesRunningDoesNotHoldTheRun) {
  struct Case {
    const char* what;
    std::string helperWrites;
  };
  const Case cases[] = {
      {"a silent one", ""},
      {"one that writes on", readOutputOf(0x200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    // In the last stage, so that the rest of the run is far shorter than
    // the helper's 30 seconds even under an emulator.
    use(StandinScenario().quiet().leaveHelper(6, c.helperWrites));

    ProgramResult result = runRescora();

    // Not "done" yet: rescora did not wait out the helper's 30 seconds.
    EXPECT_EQ(helperTrace(dir_), "started\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, kFirstReadRunProgress);
  }
}

using RescoraRunPosixOnlyTest = RescoraTest;

TEST_F(RescoraRunPosixOnlyTest, ToolRunsLeaveNoChildOrDescriptorBehind) {
  const int descriptors = descriptorsOfDirectChild();
  ASSERT_GT(descriptors, 0);

  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  std::vector<ToolCall> recorded = calls();
  ASSERT_EQ(recorded.size(), 25u);
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(recorded[i].descriptors, descriptors) << "tool run " << i;
    EXPECT_EQ(recorded[i].siblings, 0) << "tool run " << i;
  }
}

// A tool run started with a standard descriptor closed hands that number to
// the first file it opens, and its own output would then land in that file
// (here: the stand-in's log). rescora's own notes stay as they are.
TEST_F(RescoraRunPosixOnlyTest, ToolRunsStartWithEveryStandardDescriptorOpen) {
  struct Case {
    const char* what;
    bool stdinClosed;
    bool stdoutClosed;
    bool stderrClosed;
  };
  const Case cases[] = {
      {"standard input closed", true, false, false},
      {"standard output closed", false, true, false},
      {"standard error closed", false, false, true},
      {"input and output closed", true, true, false},
      {"input and error closed", true, false, true},
      {"output and error closed", false, true, true},
      {"all three closed", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    ProgramRun run;
    run.args = standardArguments();
    run.stdinClosed = c.stdinClosed;
    run.stdoutClosed = c.stdoutClosed;
    run.stderrClosed = c.stderrClosed;

    ProgramResult result = runRescora(run);

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, c.stdoutClosed ? "" : kFullRunOutput);
    // With standard error closed, rescora's note on the lost output goes
    // nowhere, as any program's would.
    EXPECT_EQ(result.err, c.stdoutClosed && !c.stderrClosed
                              ? "rescora: cannot write the output: Bad file descriptor\n"
                              : "");
    std::vector<std::string> openInEachRun;
    for (const ToolCall& call : calls()) openInEachRun.push_back(call.standardDescriptors);
    EXPECT_EQ(openInEachRun, std::vector<std::string>(25, "012"));
  }
}

// Only the end of a read's output is kept, so a tool that prints hundreds
// of megabytes before its value is read like any other.
TEST_F(RescoraRunPosixOnlyTest, HugeReadOutputStillEndsInItsValue) {
  use(StandinScenario().quiet().flood(1, 300u << 20).flood(3, 5u << 20));

  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, kFirstReadRunProgress);
}

}  // namespace
