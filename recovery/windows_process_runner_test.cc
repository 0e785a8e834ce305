/*
 * Runs the real WindowsProcessRunner against copies of the arg_echo helper placed in temporary
 * folders, then checks what the helper printed back. Each test copies arg_echo under a chosen
 * name, sets the current directory and PATH, calls run, and parses the captured output into the
 * child's own path and the argument lists seen by the C runtime and by CommandLineToArgvW. The
 * fixture saves the current directory and PATH in SetUp and restores them in TearDown, then
 * deletes every copy it placed, so process-wide changes do not leak from one test into the next.
 */
#include "windows_process_runner.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/quoting_cases.h"
#include "tests/standin_text.h"

namespace fs = std::filesystem;

namespace {

// Appends each piece handed to take in arrival order, so a test sees the whole captured output
// however it was split.
class WholeOutput : public OutputSink {
 public:
  void take(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// What arg_echo reported about one run.
struct EchoReport {
  std::string self;
  std::vector<std::string> crt;
  std::vector<std::string> shell;
};

// A "self " line gives the child's own path; a "crt " or "shell " line only switches which list
// later "arg " lines go into, and each "arg " payload is unescaped before it is stored. Any other
// line, including an "arg " line before either header or an empty line, is a test failure, so
// stray output from the child is noticed. For example, the lines "crt ...", "arg a", "shell ...",
// "arg a" give crt {a} and shell {a}.
EchoReport parseReport(const std::string& output) {
  EchoReport report;
  std::istringstream lines(output);
  std::string line;
  std::vector<std::string>* list = nullptr;
  while (std::getline(lines, line)) {
    if (line.rfind("self ", 0) == 0) {
      report.self = unescapeLine(line.substr(5));
    } else if (line.rfind("crt ", 0) == 0) {
      list = &report.crt;
    } else if (line.rfind("shell ", 0) == 0) {
      list = &report.shell;
    } else if (line.rfind("arg ", 0) == 0 && list != nullptr) {
      list->push_back(unescapeLine(line.substr(4)));
    } else {
      ADD_FAILURE() << "unexpected report line: " << line;
    }
  }
  return report;
}

std::wstring environmentPath() {
  wchar_t buffer[32767];
  // The call returns the count copied without the terminator, so the string holds exactly the
  // value; with PATH unset it returns 0 and the saved text is empty.
  DWORD length = GetEnvironmentVariableW(L"PATH", buffer, 32767);
  return std::wstring(buffer, length);
}

// Each test gets its own folder, and its own current directory and PATH,
// which are put back afterwards.
class WindowsProcessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test, and remove_all clears anything an earlier run left
    // there, so each test starts from an empty folder of its own.
    root_ = fs::temp_directory_path() / (std::string("rescora-runner-") + test->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    savedDirectory_ = fs::current_path();
    savedPath_ = environmentPath();
  }

  void TearDown() override {
    // The current directory is put back first, so root_ is no longer the current directory when it
    // is removed below.
    fs::current_path(savedDirectory_);
    SetEnvironmentVariableW(L"PATH", savedPath_.c_str());
    std::error_code ignored;
    // Copies beside the test program lie outside root_, so they are removed one by one. Errors are
    // ignored so that cleanup always runs to the end.
    for (const fs::path& file : placedBesideTests_) fs::remove(file, ignored);
    fs::remove_all(root_, ignored);
  }

  // A copy of arg_echo as `name` in `directory` (below this test's folder).
  fs::path placeEcho(const fs::path& directory, const std::string& name) {
    fs::create_directories(directory);
    // overwrite_existing replaces a copy already there under that name instead of failing.
    fs::copy_file(ARG_ECHO_PATH, directory / name, fs::copy_options::overwrite_existing);
    return directory / name;
  }

  // A copy beside this test program, where CreateProcessW and SearchPathW
  // would look first.
  fs::path placeEchoBesideTests(const std::string& name) {
    fs::path folder = fs::path(ARG_ECHO_PATH).parent_path();
    // Recorded because the copy lies outside root_, and TearDown must delete it by name.
    placedBesideTests_.push_back(placeEcho(folder, name));
    return placedBesideTests_.back();
  }

  ChildEnd run(const std::string& program, const std::vector<std::string>& args,
               WholeOutput* output) {
    // A fresh runner for each call, so nothing carries over between runs. A null output means
    // nothing is captured.
    WindowsProcessRunner runner;
    return runner.run(program, args, output);
  }

  fs::path root_;

 private:
  fs::path savedDirectory_;
  std::wstring savedPath_;
  std::vector<fs::path> placedBesideTests_;
};

TEST_F(WindowsProcessRunnerTest, EveryQuotingCaseArrivesUnchangedBothWays) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  // "exit 0" makes the helper end with status 0; every argument after it is one quoting case, and
  // the helper reports each of them.
  std::vector<std::string> args = {"exit", "0"};
  for (const QuotingCase& c : quotingCases()) args.push_back(c.argument);

  WholeOutput output;
  ChildEnd end = run("echo.exe", args, &output);

  ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
  EchoReport report = parseReport(output.text);
  // Sizes are checked first, so the indexed comparisons below cannot run past either list.
  ASSERT_EQ(report.crt.size(), quotingCases().size()) << output.text;
  ASSERT_EQ(report.shell.size(), quotingCases().size()) << output.text;
  for (std::size_t i = 0; i < quotingCases().size(); ++i) {
    EXPECT_EQ(report.crt[i], quotingCases()[i].argument) << "C runtime: " << quotingCases()[i].name;
    EXPECT_EQ(report.shell[i], quotingCases()[i].argument)
        << "CommandLineToArgvW: " << quotingCases()[i].name;
  }
}

TEST_F(WindowsProcessRunnerTest, CapturesSeveralMegabytes) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  // This is far more output than a pipe normally buffers, so the test only passes when the runner
  // reads the output while the child is still writing.
  const std::size_t size = 5 * 1024 * 1024 + 123;

  WholeOutput output;
  ChildEnd end = run("echo.exe", {"fill", std::to_string(size)}, &output);

  ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
  ASSERT_EQ(output.text.size(), size);
  // Samples every 4099th byte against the helper's fill pattern. For byte 4099: 4099 % 65536 =
  // 4099, 4099 % 26 = 17, so the expected byte is 'r'.
  for (std::size_t i = 0; i < size; i += 4099) {
    ASSERT_EQ(output.text[i], static_cast<char>('a' + i % 65536 % 26)) << "byte " << i;
  }
}

TEST_F(WindowsProcessRunnerTest, ReportsTheWholeExitCodeAndClosesEveryHandle) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  // Wine counts no handles (0 both times), so this part bites on Windows only.
  DWORD handlesBefore = 0;
  // Counted before any run, so every handle a run opens, including the not-started run below, must
  // be closed again for the two counts to match.
  ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &handlesBefore));

  struct Case {
    std::string code;
    std::uint32_t expected;
  };
  // 4294967295 is the largest DWORD, so all 32 bits must arrive unchanged in end.code, and any
  // nonzero code counts as no success.
  for (const Case& c : {Case{"3", 3}, Case{"4294967295", 0xFFFFFFFF}}) {
    WholeOutput output;
    ChildEnd end = run("echo.exe", {"exit", c.code}, &output);
    EXPECT_EQ(end.how, ChildEnd::How::kExited) << c.code << ": " << end.reason;
    EXPECT_EQ(end.code, c.expected) << c.code;
    EXPECT_FALSE(end.succeeded()) << c.code;
    // The helper's own path shows that the copy found in the current directory was the one
    // started, by its full path.
    EXPECT_EQ(parseReport(output.text).self, (root_ / "echo.exe").string()) << c.code;
  }
  // A program found nowhere ends as kNotStarted. No sink is given here.
  EXPECT_EQ(run("no-such-tool.exe", {}, nullptr).how, ChildEnd::How::kNotStarted);

  DWORD handlesAfter = 0;
  ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &handlesAfter));
  EXPECT_EQ(handlesAfter, handlesBefore);
}

TEST_F(WindowsProcessRunnerTest, WithoutCaptureTheChildWritesToOurStandardOutput) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  const fs::path file = root_ / "stdout.txt";
  // The file becomes our standard output for one run, so the child, given no sink, writes its
  // report there through the inherited handle.
  HANDLE target = CreateFileW(file.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(target, INVALID_HANDLE_VALUE);
  HANDLE ours = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, target);
  ChildEnd end = run("echo.exe", {"exit", "0", "to our output"}, nullptr);
  // Restored before any ASSERT, so a failing check cannot leave this process writing into the
  // file.
  SetStdHandle(STD_OUTPUT_HANDLE, ours);
  CloseHandle(target);

  ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
  std::ifstream in(file, std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(parseReport(written).crt, std::vector<std::string>{"to our output"}) << written;
}

// CreateProcessW and SearchPathW would try the folder of this test program
// first; a copy placed there must never be the one that runs.
TEST_F(WindowsProcessRunnerTest, CurrentDirectoryComesFirstThenPathButNeverOurOwnFolder) {
  // The process id in the name keeps this copy apart from copies placed by other test processes
  // running at the same time.
  const std::string name = "lookup_probe_" + std::to_string(GetCurrentProcessId()) + ".exe";
  placeEchoBesideTests(name);
  const fs::path inCurrent = placeEcho(root_ / "current", name);
  const fs::path inFirst = placeEcho(root_ / "first", name);
  placeEcho(root_ / "second", name);
  fs::create_directories(root_ / "nothing");
  // PATH holds an empty folder, an empty entry, a quoted "first" and then "second". The search
  // must pass over entries that find nothing, strip the quotes, and stop at "first" before it
  // reaches "second".
  const std::wstring path = (root_ / "nothing").wstring() + L";;\"" + (root_ / "first").wstring() +
                            L"\";" + (root_ / "second").wstring();
  SetEnvironmentVariableW(L"PATH", path.c_str());

  {
    SCOPED_TRACE("in the current directory and along PATH");
    fs::current_path(root_ / "current");
    WholeOutput output;
    ChildEnd end = run(name, {"exit", "0"}, &output);
    ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
    EXPECT_EQ(parseReport(output.text).self, inCurrent.string());
  }
  {
    SCOPED_TRACE("a folder of that name in the current directory is no candidate");
    // A directory bearing the program's name in the current directory must be passed over, so the
    // lookup falls through to PATH's first match.
    fs::create_directories(root_ / "folder" / name);
    fs::current_path(root_ / "folder");
    WholeOutput output;
    ChildEnd end = run(name, {"exit", "0"}, &output);
    ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
    EXPECT_EQ(parseReport(output.text).self, inFirst.string());
  }
  {
    SCOPED_TRACE("only beside this test program");
    fs::current_path(root_ / "nothing");
    SetEnvironmentVariableW(L"PATH", (root_ / "nothing").wstring().c_str());
    WholeOutput output;
    ChildEnd end = run(name, {"exit", "0"}, &output);
    EXPECT_EQ(end.how, ChildEnd::How::kNotStarted) << describeEnd(end);
    // The reason names both places searched, the current directory and the PATH value; here both
    // are the same folder.
    EXPECT_EQ(end.reason, "not found in the current directory (" +
                                     (root_ / "nothing").string() + ") nor along PATH (" +
                                     (root_ / "nothing").string() + ")");
    // Nothing was started, so nothing was captured.
    EXPECT_EQ(output.text, "");
  }
}

// Inside quotes ';' belongs to the folder's name.
TEST_F(WindowsProcessRunnerTest, FindsTheProgramInAQuotedPathFolderWhoseNameHoldsASemicolon) {
  const fs::path folder = root_ / "tools;x";
  const fs::path echo = placeEcho(folder, "echo.exe");
  fs::create_directories(root_ / "nothing");
  fs::current_path(root_ / "nothing");
  // The trailing ';' adds an empty entry, which must be skipped. The quoted folder keeps its ';'
  // as part of its name.
  const std::wstring path = (root_ / "nothing").wstring() + L";\"" + folder.wstring() + L"\";";
  SetEnvironmentVariableW(L"PATH", path.c_str());

  WholeOutput output;
  ChildEnd end = run("echo.exe", {"exit", "0"}, &output);

  ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
  EXPECT_EQ(parseReport(output.text).self, echo.string());
}

// The system's message for a file that is no program has an insert for its
// path; it must come filled, not as "%1", and the path not again in front.
TEST_F(WindowsProcessRunnerTest, FileThatIsNoProgramIsNotStartedAndTheReasonNamesItOnce) {
  const fs::path file = root_ / "text.exe";
  // A file with a program's name but only text inside, so starting it fails at the system level
  // rather than at lookup.
  std::ofstream(file, std::ios::binary) << "This is a text file, not a program.\r\n";
  fs::current_path(root_);

  WholeOutput output;
  ChildEnd end = run("text.exe", {"exit", "0"}, &output);

  EXPECT_EQ(end.how, ChildEnd::How::kNotStarted) << describeEnd(end);
  // The path must appear exactly once and no '%' may be left, so the insert was filled and the
  // path was not also put in front of the message.
  const std::size_t named = end.reason.find(file.string());
  ASSERT_NE(named, std::string::npos) << end.reason;
  EXPECT_EQ(end.reason.find(file.string(), named + 1), std::string::npos) << end.reason;
  EXPECT_EQ(end.reason.find('%'), std::string::npos) << end.reason;
  EXPECT_EQ(output.text, "");
}

TEST_F(WindowsProcessRunnerTest, LongestCommandLinePassesWhole) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  // 32,767 characters with the terminator; the program's path is ASCII.
  const std::string before = "\"" + (fs::current_path() / "echo.exe").string() + "\" exit 0 ";
  // The command line is the quoted full path, " exit 0 " and then the argument; an argument made
  // only of 'x' needs no quotes. So before.size() + longest.size() = 32,766, plus the terminator.
  // For example, a 40-character prefix leaves 32,726 x's.
  const std::string longest(32766 - before.size(), 'x');

  WholeOutput output;
  ChildEnd end = run("echo.exe", {"exit", "0", longest}, &output);

  ASSERT_TRUE(end.succeeded()) << describeEnd(end) << " " << end.reason;
  EXPECT_EQ(parseReport(output.text).crt, std::vector<std::string>{longest});
}

TEST_F(WindowsProcessRunnerTest, RefusesWhatCannotBePassedWithoutStartingAnything) {
  placeEcho(root_, "echo.exe");
  fs::current_path(root_);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
  };
  // Argument numbers count from 1 over args, so the third element is "argument 3". The NUL case
  // builds its string with an explicit length of 8, which keeps the NUL a plain literal would end
  // at.
  const Case cases[] = {
      {"command line over 32767 characters", {"exit", "0", std::string(32767, 'x')},
       "more than Windows allows (32767)"},
      {"argument not UTF-8", {"exit", "0", "caf\xe9"}, "argument 3 is not valid UTF-8"},
      {"argument holding a NUL", {"exit", "0", std::string("cut\0here", 8), "next"},
       "argument 3 holds a NUL character"},
  };
  for (const Case& c : cases) {
    WholeOutput output;
    ChildEnd end = run("echo.exe", c.args, &output);
    EXPECT_EQ(end.how, ChildEnd::How::kNotStarted) << c.name;
    EXPECT_NE(end.reason.find(c.reason), std::string::npos)
        << c.name << ": " << end.reason;
    // Nothing is captured, because each refusal comes before a child starts.
    EXPECT_EQ(output.text, "") << c.name;
  }
}

}  // namespace
