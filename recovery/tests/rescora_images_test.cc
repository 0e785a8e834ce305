// The image files as the user names them: one that is missing ends the run
// once its stage has opened, before anything of that stage is sent.
#include "rescora_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using RescoraImagesTest = RescoraTest;

struct MissingImageCase {
  const char* what;
  std::size_t argument;  // index among the nine arguments
  std::string path;
  std::string out;
  std::size_t toolRuns;
};

// Images whose size is never announced are checked all the same, so a run
// without them can no longer pass for a success.
TEST_F(RescoraImagesTest, MissingImageEndsTheRunOnceItsStageOpens) {
  const MissingImageCase cases[] = {
      {"no IMEM 1D", 3, "/nope/imem1d",
       bannerOf(1) + "reg = 0x80000100\n" + bannerOf(2) + "failed , lack of /nope/imem1d\n", 6},
      {"no U-Boot", 7, "/nope/uboot",
       bannerOf(1) + "reg = 0x80000100\n" + bannerOf(2) + bannerOf(3) + "reg = 0x0" +
           bannerOf(4) + bannerOf(5) + "reg = 0x0" + bannerOf(6) +
           "failed , lack of /nope/uboot\n",
       22},
  };
  for (const MissingImageCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    use(StandinScenario().quiet());
    std::vector<std::string> args = standardArguments();
    args[c.argument] = c.path;

    ProgramResult result = runRescora(args);

    EXPECT_EQ(result.exitCode, 255);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    std::vector<ToolCall> recorded = calls();
    ASSERT_EQ(recorded.size(), c.toolRuns);
    EXPECT_TRUE(recorded.back().isRead()) << "nothing is sent for a missing image";
  }
}

#ifndef _WIN32
using RescoraImagesPosixOnlyTest = RescoraTest;

// Opening a named pipe would wait for a writer that never comes.
TEST_F(RescoraImagesPosixOnlyTest, NamedPipeIsNoImage) {
  for (std::size_t argument : {2u, 3u, 4u}) {
    SCOPED_TRACE("argument " + std::to_string(argument));
    startOver();
    use(StandinScenario().quiet());
    ASSERT_EQ(mkfifo((dir_ / "pipe.bin").c_str(), 0600), 0);
    std::vector<std::string> args = standardArguments();
    args[argument] = "pipe.bin";

    ProgramResult result = runRescora(args);

    EXPECT_EQ(result.exitCode, 255);
    const std::string tail = "failed , lack of pipe.bin\n";
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
  }
}
#endif

}  // namespace
