// The image files: which ones rescora measures, how it announces their
// sizes, and how it ends when it cannot.
#include <sys/stat.h>

#include <algorithm>

#include "rescora_fixture.h"

namespace {

using RescoraImagesTest = RescoraTest;

bool hasWriteAfterLastRead(const std::vector<ToolCall>& calls) {
  auto lastRead = std::find_if(calls.rbegin(), calls.rend(),
                               [](const ToolCall& call) { return call.isRead(); });
  return lastRead != calls.rbegin();
}

struct MissingImageCase {
  const char* what;
  std::size_t argument;  // index among the nine arguments
  std::string path;
  int exitCode;
  std::string tail;  // how standard output ends
};

// Only the SPL and the two data-memory images are measured, each once its
// stage has opened; the others go to the tool as they are, and the tool's
// failure to open them does not stop the run.
TEST_F(RescoraImagesTest, ImageThatCannotBeMeasuredEndsTheRunOnceItsStageOpens) {
  const MissingImageCase cases[] = {
      {"no SPL", 2, "no such dir/sbl.bin", 255,
       "---------add spl---------\nreg = 0x80000100\nfailed , lack of no such dir/sbl.bin\n"},
      {"no DMEM 1D", 4, "missing dmem1d.bin", 255,
       bannerOf(3) + "reg = 0x0failed , lack of missing dmem1d.bin\n"},
      {"no DMEM 2D", 6, "missing dmem2d.bin", 255,
       bannerOf(5) + "reg = 0x0failed , lack of missing dmem2d.bin\n"},
      {"a directory as DMEM 1D", 4, "no-tools", 255,
       bannerOf(3) + "reg = 0x0failed , lack of no-tools\n"},
      {"a named pipe as SPL", 2, "pipe.bin", 255,
       "reg = 0x80000100\nfailed , lack of pipe.bin\n"},
      {"no IMEM 1D", 3, "missing imem1d.bin", 0, "[wirlo] 0xa1006074 <- 0\n"},
      {"no IMEM 2D", 5, "missing imem2d.bin", 0, "[wirlo] 0xa1006074 <- 0\n"},
      {"no U-Boot", 7, "missing u-boot.img", 0, "[wirlo] 0xa1006074 <- 0\n"},
  };
  for (const MissingImageCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    ASSERT_EQ(mkfifo((dir_ / "pipe.bin").c_str(), 0600), 0);
    std::vector<std::string> args = standardArguments();
    args[c.argument] = c.path;

    ProgramResult result = runRescora(args);

    EXPECT_EQ(result.exitCode, c.exitCode);
    ASSERT_GE(result.out.size(), c.tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - c.tail.size()), c.tail);
    std::vector<ToolCall> recorded = calls();
    if (c.exitCode == 0) {
      EXPECT_NE(result.err.find("wirlo: cannot open " + c.path + "\n"), std::string::npos);
    } else {
      EXPECT_FALSE(hasWriteAfterLastRead(recorded)) << "nothing is sent for a failed image";
      EXPECT_EQ(result.out.find("failed,"), std::string::npos);
    }
  }
}

struct SizeCase {
  const char* what;
  std::size_t argument;
  std::uint64_t size;
  int stage;
  std::string sizeRegister;
  std::string announced;  // empty when the run must fail
};

TEST_F(RescoraImagesTest, SizesAreAnnouncedInHexUpToTwoGibibytes) {
  const SizeCase cases[] = {
      {"empty SPL", 2, 0, 1, "0xa100600c", "0x0"},
      {"DMEM 1D just under 2 GiB", 4, 0x7fffffff, 3, "0xa1006078", "0x7fffffff"},
      {"DMEM 2D of 2 GiB", 6, 0x80000000, 5, "0xa1006078", ""},
      {"SPL past 4 GiB", 2, 0x100000005, 1, "0xa100600c", ""},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    std::vector<std::string> args = standardArguments();
    writeFile(args[c.argument], c.size);

    ProgramResult result = runRescora(args);

    std::vector<ToolCall> recorded = calls();
    auto announcement = std::find_if(recorded.begin(), recorded.end(), [&](const ToolCall& call) {
      return call.stage == c.stage && call.args.size() == 7 && call.args[4] == c.sizeRegister;
    });
    if (c.announced.empty()) {
      EXPECT_EQ(result.exitCode, 255);
      const std::string failure = "failed , size of " + args[c.argument] + " is 2 GiB or more\n";
      ASSERT_GE(result.out.size(), failure.size());
      EXPECT_EQ(result.out.substr(result.out.size() - failure.size()), failure);
      EXPECT_EQ(announcement, recorded.end());
    } else {
      EXPECT_EQ(result.exitCode, 0);
      ASSERT_NE(announcement, recorded.end());
      EXPECT_EQ(announcement->args, writeArgs(c.sizeRegister, c.announced));
    }
  }
}

}  // namespace
