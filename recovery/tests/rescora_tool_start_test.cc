// Where rescora finds the tool, and what becomes of a run when the tool is
// missing or a run of it fails.
#include "rescora_fixture.h"

#include <fstream>
#include <vector>

#include "program_under_test.h"

#ifndef _WIN32
#include <sys/stat.h>

#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;

class RescoraToolStartTest : public RescoraTest {
 protected:
  // Runs rescora once per case, each in a fresh directory, and compares all
  // it printed, its exit status and how often it ran the tool.
  template <class Cases>
  void expectEachRun(const Cases& cases, bool sigchldIgnored = false) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      startOver();
      use(c.scenario);

      ProgramResult result = sigchldIgnored ? runWithSigchldIgnored() : runRescora();

      EXPECT_EQ(result.exitCode, c.exitCode);
      EXPECT_EQ(result.out, c.out);
      EXPECT_EQ(result.err, c.err);
      EXPECT_EQ(calls().size(), c.toolRuns);
    }
  }

  // A working directory "work" holding the images, beside a "bin" for the
  // search path; the stand-in is installed in neither.
  void prepareLookup() {
    work_ = dir_ / "work";
    bin_ = dir_ / "bin";
    fs::create_directories(work_);
    fs::create_directories(bin_);
    for (const ImageFile& image : {kSpl, kImem1d, kDmem1d, kImem2d, kDmem2d, kUboot}) {
      fs::copy_file(dir_ / image.name, work_ / image.name);
    }
  }

  ProgramResult runInWork() { return runInWork({noTools_, bin_}); }
  ProgramResult runInWork(const std::vector<fs::path>& searchDirectories) {
    ProgramRun run;
    run.args = standardArguments();
    run.workdir = work_.string();
    useSearchPath(run, searchDirectories);
    return runRescora(run);
  }

  // rescora as `bash -c "trap '' CHLD; exec rescora ..."` starts it: with
  // SIGCHLD ignored from its first instruction on.
  ProgramResult runWithSigchldIgnored() {
    ProgramRun run;
    run.path = "/bin/bash";
    run.args = {"-c", "trap '' CHLD; exec \"$0\" \"$@\"",
                programUnderTest("RESCORA_PATH", RESCORA_PATH)};
    for (const std::string& arg : standardArguments()) run.args.push_back(arg);
    run.workdir = dir_.string();
    useSearchPath(run, {noTools_});
    return runProgram(run);
  }

  fs::path work_;
  fs::path bin_;
};

std::size_t timesNamed(const std::string& text, const std::string& name) {
  std::size_t times = 0;
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    ++times;
  }
  return times;
}

struct LookupCase {
  const char* what;
  bool inWorkingDirectory;
  bool onSearchPath;
  const char* expectedHome;  // the copy that ran
};

TEST_F(RescoraToolStartTest, ToolIsLookedUpInTheWorkingDirectoryThenAlongTheSearchPath) {
  const LookupCase cases[] = {
      {"working directory only", true, false, "work"},
      {"search path only", false, true, "bin"},
      {"both: the working directory wins", true, true, "work"},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    prepareLookup();
    if (c.inWorkingDirectory) installStandin(work_);
    if (c.onSearchPath) installStandin(bin_);

    ProgramResult result = runInWork();

    EXPECT_EQ(result.exitCode, 0);
    for (const char* home : {"work", "bin"}) {
      const bool ran = std::string(c.expectedHome) == home;
      EXPECT_EQ(recordedCalls(dir_ / home).size(), ran ? 25u : 0u) << "copy in " << home;
    }
  }
}

// Reads that start no tool yield no value; the one note on standard error
// says why, in whole words, so the board is not blamed.
TEST_F(RescoraToolStartTest, ToolThatCannotStartIsToldOnceAndEndsTheFirstPoll) {
  struct Case {
    const char* what;
    const char* toolText;  // what work/wirlo.exe holds; none when nullptr
    std::size_t copyNamed;  // how often the note names that copy
  };
  const Case cases[] = {
      {"missing", nullptr, 0},
      // The system's own message for this may have a place for the path;
      // filled in, the path is not put in front of it again.
      {"a text file, no program", "This is no program.\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    prepareLookup();
    if (c.toolText != nullptr) {
      const fs::path tool = work_ / "wirlo.exe";
      std::ofstream(tool, std::ios::binary) << c.toolText;
      fs::permissions(tool, fs::perms::owner_all, fs::perm_options::add);
    }

    ProgramResult result = runInWork();

    EXPECT_EQ(result.exitCode, 255);
    EXPECT_EQ(result.out,
              bannerOf(1) + repeated("reg = 0x0\n", 100) + "failed, spl read bootrom stat:0x0\n");
    const std::string prefix = "rescora: cannot start wirlo.exe: ";
    EXPECT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    EXPECT_EQ(result.err.find('%'), std::string::npos) << result.err;
    EXPECT_EQ(timesNamed(result.err.substr(prefix.size()), "wirlo.exe"), c.copyNamed)
        << result.err;
  }
}

struct FailingRunCase {
  const char* what;
  StandinScenario scenario;
  int exitCode;
  std::string out;
  std::string err;
  std::size_t toolRuns;
};

// What a run shows when every read of stage 1 fails: 100 reads shown as 0,
// the failure line, and the note on how the last read ended.
const std::string kSplReadsFail =
    bannerOf(1) + repeated("reg = 0x0\n", 100) + "failed, spl read bootrom stat:0x0\n";
std::string lastSplReadNote(const std::string& how) {
  return "rescora: the last read of 0xa1006000: wirlo.exe " + how + "\n";
}

std::vector<FailingRunCase> failingRunCases() {
  const std::string spl = bannerOf(1) + "reg = 0x80000100\n";
  return {
      {"write", StandinScenario().quiet().exitWith("write", 3), 255,
       spl + "failed, write 0xa1006008 0x80000000: wirlo.exe exited with status 3\n",
       "wirlo: write ends with status 3\n", 2},
      {"download", StandinScenario().quiet().fail("download"), 255,
       spl + "failed, download 0x80000000 sbl.bin: wirlo.exe exited with status 1\n",
       "wirlo: download failed: the board does not answer\n", 3},
      {"read", StandinScenario().quiet().exitWith("read", 1), 255, kSplReadsFail,
       repeated("wirlo: read ends with status 1\n", 100) +
           lastSplReadNote("exited with status 1"),
       100},
  };
}

// A write or download that fails ends the run with one line; a read that
// fails is no answer, so a poll of nothing but failed reads runs out.
TEST_F(RescoraToolStartTest, FailingWriteOrDownloadEndsTheRunAndFailingReadsRunOutThePoll) {
  expectEachRun(failingRunCases());
}

// What a failing tool prints for a read may end in what reads as 0, the
// value stages 3 to 5 wait for.
TEST_F(RescoraToolStartTest, ReadWhoseRunFailedOpensNoStage) {
  const std::string complaint = "Error: USB device 1-2.3 not found\n";
  StandinScenario everyImem1dReadFails = StandinScenario().quiet();
  for (int read = 0; read < 100; ++read) everyImem1dReadFails.reply(2, complaint, 3);
  const std::string imem1d = bannerOf(1) + "reg = 0x80000100\n" + bannerOf(2);
  const FailingRunCase cases[] = {
      {"stage 3 answers at its third read",
       StandinScenario().quiet().reply(3, complaint, 1).reply(3, complaint, 1), 0,
       imem1d + bannerOf(3) + "reg = 0x0reg = 0x0reg = 0x0" + bannerOf(4) + bannerOf(5) +
           "reg = 0x0" + bannerOf(6),
       "", 27},
      {"stage 5 prints the awaited value, then exits with 1",
       StandinScenario().quiet().reply(5, readOutputOf(0), 1), 0,
       imem1d + bannerOf(3) + "reg = 0x0" + bannerOf(4) + bannerOf(5) + "reg = 0x0reg = 0x0" +
           bannerOf(6),
       "", 26},
      {"stage 2 reads all exit with 3", everyImem1dReadFails, 255,
       imem1d + "failed, imem 1d read spl stat:0x0\n",
       "rescora: the last read of 0xa1006074: wirlo.exe exited with status 3\n", 105},
  };
  expectEachRun(cases);
}

#ifndef _WIN32
using RescoraToolStartPosixOnlyTest = RescoraToolStartTest;

// Ignoring SIGCHLD is handed on through exec; the kernel would then reap
// each tool run before rescora learns how it ended.
TEST_F(RescoraToolStartPosixOnlyTest, FailingRunsEndAlikeWhenSigchldIsInheritedIgnored) {
  expectEachRun(failingRunCases(), true);
}

TEST_F(RescoraToolStartPosixOnlyTest, CopyThatMayNotRunIsPassedOver) {
  prepareLookup();
  installStandin(work_);
  chmod((work_ / "wirlo.exe").c_str(), 0644);
  installStandin(bin_);

  ProgramResult result = runInWork();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(recordedCalls(work_).size(), 0u);
  EXPECT_EQ(recordedCalls(bin_).size(), 25u);
}

enum class Copy { kNone, kNotExecutable, kFolder, kNotRegularFile, kBrokenLink };

void place(Copy copy, const fs::path& directory) {
  const fs::path tool = directory / "wirlo.exe";
  switch (copy) {
    case Copy::kNone:
      break;
    case Copy::kNotExecutable:
      installStandin(directory);
      chmod(tool.c_str(), 0644);
      break;
    case Copy::kFolder:
      fs::create_directory(tool);
      break;
    case Copy::kNotRegularFile:
      mkfifo(tool.c_str(), 0755);
      break;
    case Copy::kBrokenLink:
      fs::create_symlink(directory / "gone", tool);
      break;
  }
}

// In a case's search path, stands for the working directory and the bin
// folder by their absolute paths, which each case's fresh directory changes.
const char kWorkAbsolute[] = "<work>";
const char kBinAbsolute[] = "<bin>";

struct PassedOverCase {
  const char* what;
  Copy inWorkingDirectory;
  Copy onSearchPath;
  const char* noteBeforePlaces;  // the note up to " in the current directory"
  std::vector<std::string> searchPath = {"../no-tools", "../bin"};
};

// With nothing to run, the note says which copies were there and why each
// was passed over, then names the places searched.
TEST_F(RescoraToolStartPosixOnlyTest, NoteOnAMissingToolSaysWhatWasPassedOverAndWhere) {
  const PassedOverCase cases[] = {
      {"none", Copy::kNone, Copy::kNone, "not found"},
      {"not executable in the current directory", Copy::kNotExecutable, Copy::kNone,
       "./wirlo.exe is not executable; nothing else found"},
      {"a folder on PATH", Copy::kNone, Copy::kFolder,
       "../bin/wirlo.exe is a folder; nothing else found"},
      {"both", Copy::kNotExecutable, Copy::kFolder,
       "./wirlo.exe is not executable; ../bin/wirlo.exe is a folder; nothing else found"},
      {"a pipe on PATH", Copy::kNone, Copy::kNotRegularFile,
       "../bin/wirlo.exe is not a regular file; nothing else found"},
      {"a link that leads nowhere", Copy::kBrokenLink, Copy::kNone,
       "./wirlo.exe is a link that leads nowhere (No such file or directory); nothing else found"},
      {"the same copies named again along PATH", Copy::kNotExecutable, Copy::kFolder,
       "./wirlo.exe is not executable; ../bin/wirlo.exe is a folder; nothing else found",
       {"../no-tools", ".", "../bin", "../bin/"}},
      {"the same copies named again by absolute paths", Copy::kNotExecutable, Copy::kFolder,
       "./wirlo.exe is not executable; ../bin/wirlo.exe is a folder; nothing else found",
       {"../no-tools", kWorkAbsolute, "../bin", kBinAbsolute}},
      {"a link that leads nowhere named again by an absolute path", Copy::kBrokenLink,
       Copy::kNone,
       "./wirlo.exe is a link that leads nowhere (No such file or directory); nothing else found",
       {kWorkAbsolute}},
  };
  for (const PassedOverCase& c : cases) {
    SCOPED_TRACE(c.what);
    startOver();
    prepareLookup();
    place(c.inWorkingDirectory, work_);
    place(c.onSearchPath, bin_);

    std::vector<fs::path> directories;
    for (const std::string& entry : c.searchPath) {
      directories.push_back(entry == kWorkAbsolute ? work_
                            : entry == kBinAbsolute ? bin_
                                                    : fs::path(entry));
    }
    ProgramResult result = runInWork(directories);

    EXPECT_EQ(result.exitCode, 255);
    EXPECT_EQ(result.err, std::string("rescora: cannot start wirlo.exe: ") + c.noteBeforePlaces +
                              " in the current directory (" + fs::canonical(work_).string() +
                              ") nor along PATH (" + searchPath(directories) + ")\n");
  }
}

TEST_F(RescoraToolStartPosixOnlyTest, ToolEndedBySignalIsReported) {
  const std::string spl = bannerOf(1) + "reg = 0x80000100\n";
  const FailingRunCase cases[] = {
      {"write", StandinScenario().quiet().endBySignal("write", SIGKILL), 255,
       spl + "failed, write 0xa1006008 0x80000000: wirlo.exe was ended by signal 9\n", "", 2},
      {"download", StandinScenario().quiet().endBySignal("download", SIGTERM), 255,
       spl + "failed, download 0x80000000 sbl.bin: wirlo.exe was ended by signal 15\n", "", 3},
      {"read", StandinScenario().quiet().endBySignal("read", SIGKILL), 255, kSplReadsFail,
       lastSplReadNote("was ended by signal 9"), 100},
  };
  expectEachRun(cases);
}
#endif

}  // namespace
