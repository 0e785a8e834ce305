// Where rescora finds the tool, and what becomes of a run when the tool is
// missing or fails.
#include <sys/stat.h>

#include "rescora_fixture.h"

namespace {

namespace fs = std::filesystem;

using RescoraToolStartTest = RescoraTest;

struct LookupCase {
  const char* what;
  bool inWorkingDirectory;
  bool workingDirectoryCopyRuns;  // false: present but not executable
  bool onSearchPath;
  const char* expectedHome;  // the copy that ran, or nullptr
};

TEST_F(RescoraToolStartTest, ToolIsLookedUpInTheWorkingDirectoryThenAlongTheSearchPath) {
  const LookupCase cases[] = {
      {"working directory only", true, true, false, "work"},
      {"search path only", false, true, true, "bin"},
      {"both: the working directory wins", true, true, true, "work"},
      {"a copy that may not run is passed over", true, false, true, "bin"},
      {"nowhere", false, true, false, nullptr},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    const fs::path work = dir_ / "work";
    const fs::path bin = dir_ / "bin";
    fs::create_directories(work);
    fs::create_directories(bin);
    for (const ImageFile& image : {kSpl, kImem1d, kDmem1d, kImem2d, kDmem2d, kUboot}) {
      fs::copy_file(dir_ / image.name, work / image.name);
    }
    if (c.inWorkingDirectory) installStandin(work);
    if (!c.workingDirectoryCopyRuns) chmod((work / "wirlo.exe").c_str(), 0644);
    if (c.onSearchPath) installStandin(bin);
    ProgramRun run;
    run.args = standardArguments();
    run.workdir = work.string();
    run.env.emplace_back("PATH", noTools_.string() + ":" + bin.string());

    ProgramResult result = runRescora(run);

    for (const char* home : {"work", "bin"}) {
      const bool ran = c.expectedHome != nullptr && std::string(c.expectedHome) == home;
      EXPECT_EQ(recordedCalls(dir_ / home).size(), ran ? 25u : 0u) << "copy in " << home;
    }
    if (c.expectedHome == nullptr) {
      // A read that starts no tool yields no value.
      EXPECT_EQ(result.out, bannerOf(1) + repeated("reg = 0x0\n", 100) +
                                "failed, spl read bootrom stat:0x0\n");
      EXPECT_EQ(result.exitCode, 255);
    } else {
      EXPECT_EQ(result.exitCode, 0);
    }
  }
}

struct FailureCase {
  const char* form;
  int exitCode;
  std::string tail;
};

// A failing read yields no value; a failing write or download passes
// unnoticed, and only the board's answer to it decides how the run goes on.
TEST_F(RescoraToolStartTest, FailingToolRunsAreNotExamined) {
  const FailureCase cases[] = {
      {"read", 255, bannerOf(1) + repeated("reg = 0x0\n", 100) +
                        "failed, spl read bootrom stat:0x0\n"},
      {"write", 255, bannerOf(2) + "failed, imem 1d read spl stat:0x0\n"},
      {"download", 0, bannerOf(6)},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.form);
    startOver();
    use(StandinScenario().quiet().fail(c.form));

    ProgramResult result = runRescora();

    EXPECT_EQ(result.exitCode, c.exitCode);
    ASSERT_GE(result.out.size(), c.tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - c.tail.size()), c.tail);
    EXPECT_NE(result.err.find(std::string("wirlo: ") + c.form + " failed"), std::string::npos);
  }
}

}  // namespace
