// Whole runs of rescora against the stand-in board, from boot ROM to U-Boot.
#include "rescora_fixture.h"

namespace {

using RescoraRunTest = RescoraTest;

TEST_F(RescoraRunTest, BringsTheBoardUpInSixStages) {
  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // The tool's own lines ("[wirlo] ...") come out between ours in the order
  // in which they happened.
  EXPECT_EQ(result.out,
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
            "[wirlo] 0xa1006074 <- 0\n");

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

TEST_F(RescoraRunTest, ShowsEveryReadInTheStagesThatEchoThem) {
  use(StandinScenario()
          .quiet()
          .replyValue(1, 0x100)
          .replyValue(2, 0x0)
          .replyValue(3, 0x1, 2)
          .replyValue(4, 0x3)
          .replyValue(5, 0x1)
          .replyValue(6, 0x0));

  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  // Stage 1 ends each read with a line end; stages 3 and 5 run their reads
  // and the next banner together on one line; 2, 4 and 6 show none.
  EXPECT_EQ(result.out,
            "---------add spl---------\n"
            "reg = 0x100\n"
            "reg = 0x80000100\n"
            "---------imem 1d---------\n"
            "---------dmem 1d---------\n"
            "reg = 0x1reg = 0x1reg = 0x0---------imem 2d---------\n"
            "---------dmem 2d---------\n"
            "reg = 0x1reg = 0x0---------uboot start---------\n");
  std::vector<ToolCall> recorded = calls();
  const int expectedReads[] = {2, 2, 3, 2, 2, 2};
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(readsInStage(recorded, stage), expectedReads[stage - 1]) << "stage " << stage;
  }
}

// Six polls that each match on their 100th read: the last read allowed still
// opens the stage, and several hundred tool runs leave no child and no
// descriptor behind.
TEST_F(RescoraRunTest, HundredReadsPerStageLeaveNoChildOrDescriptorBehind) {
  use(StandinScenario()
          .quiet()
          .replyValue(1, 0x00000100, 99)
          .replyValue(2, 0x0, 99)
          .replyValue(3, 0x1, 99)
          .replyValue(4, 0x1, 99)
          .replyValue(5, 0x1, 99)
          .replyValue(6, 0x100, 99));
  const int descriptors = descriptorsOfDirectChild();
  ASSERT_GT(descriptors, 0);

  ProgramResult result = runRescora();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  std::vector<ToolCall> recorded = calls();
  ASSERT_EQ(recorded.size(), 6 * 100 + 19u);
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(readsInStage(recorded, stage), 100) << "stage " << stage;
  }
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    ASSERT_EQ(recorded[i].descriptors, descriptors) << "tool run " << i;
    ASSERT_EQ(recorded[i].siblings, 0) << "tool run " << i;
  }
}

}  // namespace
