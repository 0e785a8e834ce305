// How rescora reads the status registers: which tool outputs open a stage,
// and what a poll that runs out shows.
#include "rescora_fixture.h"

namespace {

using RescoraPollingTest = RescoraTest;

struct TimeOutCase {
  int stage;
  std::string firstOutput;  // what the first read of the stage prints
  std::string laterOutput;  // what the 99 reads after it print
  std::string firstEcho;    // what rescora shows for the first read
  std::string laterEcho;
  std::string failure;
};

// The failure shows the value of the 100th read, not any earlier one; an
// output too short to hold a value shows as 0.
TEST_F(RescoraPollingTest, PollThatRunsOutAfterHundredReadsShowsTheLastValue) {
  const TimeOutCase cases[] = {
      {1, readOutputOf(0x80000000), readOutputOf(0x80000200), "reg = 0x80000000\n",
       "reg = 0x80000200\n", "failed, spl read bootrom stat:0x80000200\n"},
      {2, readOutputOf(0x5), readOutputOf(0x80000100), "", "",
       "failed, imem 1d read spl stat:0x80000100\n"},
      {3, readOutputOf(0x2), readOutputOf(0x1), "reg = 0x2", "reg = 0x1",
       "failed, dmem 1d read imem 1d stat:0x1\n"},
      {4, readOutputOf(0x7), readOutputOf(0x100), "", "",
       "failed, imem 2d read dmem 1d stat:0x100\n"},
      {5, readOutputOf(0x3), "", "reg = 0x3", "reg = 0x0",
       "failed, dmem 2d read imem 2d stat:0x0\n"},
      {6, readOutputOf(0x201), readOutputOf(0x200 | 0x80000000), "", "",
       "failed, uboot read dmem 2d stat:0x80000200\n"},
  };
  for (const TimeOutCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    startOver();
    use(StandinScenario().reply(c.stage, c.firstOutput).hold(c.stage, c.laterOutput));

    ProgramResult result = runRescora();

    EXPECT_EQ(result.exitCode, 255);
    const std::string tail =
        bannerOf(c.stage) + c.firstEcho + repeated(c.laterEcho, 99) + c.failure;
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
    std::vector<ToolCall> recorded = calls();
    EXPECT_EQ(readsInStage(recorded, c.stage), 100);
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(recorded.back().isRead()) << "nothing is written after a poll runs out";
  }
}

// How rescora shows a read of the value the stand-in board opens `stage` with.
std::string boardEchoIn(int stage) {
  if (stage == 1) return "reg = 0x80000100\n";
  if (stage == 3 || stage == 5) return "reg = 0x0";
  return "";
}

struct ReadCase {
  const char* what;
  int stage;
  std::string output;  // what the first read of the stage prints
  std::string echo;    // what rescora shows for it
  bool opens;          // whether it opens the stage at once
};

TEST_F(RescoraPollingTest, ReadOutputsOpenTheStagesThatAwaitTheirValue) {
  const ReadCase cases[] = {
      {"boot ROM ready", 1, readOutputOf(0x80000100), "reg = 0x80000100\n", true},
      {"boot ROM ready, low byte free", 1, readOutputOf(0x800001ff), "reg = 0x800001ff\n", true},
      {"boot ROM status without bit 31", 1, readOutputOf(0x00000100), "reg = 0x100\n", false},
      {"boot ROM in another state", 1, readOutputOf(0x80000200), "reg = 0x80000200\n", false},
      {"SPL status with bit 31", 2, readOutputOf(0x80000100), "", false},
      {"exactly nine characters", 1, "80000100\n", "reg = 0x80000100\n", true},
      {"CRLF line end", 1, "status 80000100\r\n", "reg = 0x80000100\n", true},
      {"upper-case digits", 1, "DEADBEEF\n", "reg = 0xdeadbeef\n", false},
      {"lower-case digits", 1, "deadbeef\n", "reg = 0xdeadbeef\n", false},
      {"digits stop at a non-digit", 1, "12zz5678\n", "reg = 0x12\n", false},
      {"value followed by a further line", 1, "80000100\nready\n", "reg = 0x0\n", false},
      {"empty output", 1, "", "reg = 0x0\n", false},
      {"eight blanks read as 0", 3, "        \n", "reg = 0x0", true},
      {"eight blanks in stage 4", 4, "        \n", "", true},
      {"eight blanks in stage 5", 5, "        \n", "reg = 0x0", true},
      {"zeros of exactly nine characters", 3, "00000000\n", "reg = 0x0", true},
      {"empty output never reads as 0", 3, "", "reg = 0x0", false},
      {"eight characters hold no value", 3, "0000000\n", "reg = 0x0", false},
      {"nine characters but eight as text", 3, "0000000\r\n", "reg = 0x0", false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    use(StandinScenario().quiet().reply(c.stage, c.output));

    ProgramResult result = runRescora();

    EXPECT_EQ(result.exitCode, 0);
    // After an output that does not open the stage the board's own value does.
    const std::string shown = bannerOf(c.stage) + c.echo + (c.opens ? "" : boardEchoIn(c.stage)) +
                              bannerOf(c.stage + 1);
    EXPECT_NE(result.out.find(shown), std::string::npos) << result.out;
    EXPECT_EQ(readsInStage(calls(), c.stage), c.opens ? 1 : 2);
  }
}

}  // namespace
