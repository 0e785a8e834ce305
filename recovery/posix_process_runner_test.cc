/*
 * Runs real system programs (printf, head, true, false) through PosixProcessRunner and checks the
 * arguments, captured output, lookup failures, SIGCHLD handling and cleanup. WholeOutput gathers
 * every captured piece into one string, and openDescriptors counts this process's open descriptors
 * to detect leaks.
 */
#include "posix_process_runner.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class WholeOutput : public OutputSink {
 public:
  void take(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// The count includes the descriptor opendir itself holds, so it is only compared with another
// count; without /proc both counts are -1.
int openDescriptors() {
  DIR* directory = opendir("/proc/self/fd");
  if (directory == nullptr) return -1;
  int count = 0;
  while (readdir(directory) != nullptr) ++count;
  closedir(directory);
  return count;
}

TEST(PosixProcessRunnerTest, EachArgumentArrivesAsOneUnchangedText) {
  PosixProcessRunner runner;
  // printf reuses its format for each remaining argument, so each text appears between its own
  // brackets, and the empty text gives "<>".
  const std::vector<std::string> texts = {"a b", "$HOME;*", "\"'\\", "", " \t\n"};
  std::vector<std::string> args = {"<%s>"};
  args.insert(args.end(), texts.begin(), texts.end());

  WholeOutput output;
  ChildEnd end = runner.run("printf", args, &output);

  EXPECT_TRUE(end.succeeded()) << describeEnd(end);
  EXPECT_EQ(output.text, "<a b><$HOME;*><\"'\\><>< \t\n>");
}

TEST(PosixProcessRunnerTest, CapturesOutputOfAnyLength) {
  PosixProcessRunner runner;
  WholeOutput output;
  // A million bytes is more than a pipe usually holds, so this passes only if output is read while
  // the child runs.
  ChildEnd end = runner.run("head", {"-c", "1000000", "/dev/zero"}, &output);
  EXPECT_TRUE(end.succeeded()) << describeEnd(end);
  EXPECT_EQ(output.text, std::string(1000000, '\0'));
}

// The search path is the test's own: a folder of the caller's PATH that it
// may not enter would rightly be named in the reason.
TEST(PosixProcessRunnerTest, ProgramThatCannotBeFoundDoesNotStart) {
  const char* inherited = std::getenv("PATH");
  const std::string callersPath = inherited != nullptr ? inherited : "";
  setenv("PATH", "/no-such-folder-anywhere", 1);
  PosixProcessRunner runner;
  WholeOutput output;
  ChildEnd end = runner.run("no-such-program-anywhere", {}, &output);
  // PATH is restored before any check, so a failed expectation leaves no changed environment for
  // later tests.
  if (inherited != nullptr) {
    setenv("PATH", callersPath.c_str(), 1);
  } else {
    unsetenv("PATH");
  }
  EXPECT_EQ(end.how, ChildEnd::How::kNotStarted);
  EXPECT_EQ(end.reason.rfind("not found in the current directory (", 0), 0u)
      << end.reason;
  EXPECT_EQ(output.text, "");
}

// A shell's `trap '' CHLD` is handed on to the programs it starts; with
// SIGCHLD ignored the kernel reaps every child before it can be waited for.
TEST(PosixProcessRunnerTest, LearnsHowARunEndedThoughSigchldWasIgnoredBeforeItWasMade) {
  // SIGCHLD is ignored before the runner is made; its constructor puts the default back.
  auto before = std::signal(SIGCHLD, SIG_IGN);
  PosixProcessRunner runner;
  ChildEnd end = runner.run("false", {}, nullptr);
  std::signal(SIGCHLD, before);

  EXPECT_EQ(end.how, ChildEnd::How::kExited) << describeEnd(end);
  EXPECT_EQ(end.code, 1u);
}

TEST(PosixProcessRunnerTest, RunWhoseEndingCannotBeLearnedIsNeverAnExitStatus) {
  PosixProcessRunner runner;
  // Ignored after the runner was made, so the kernel reaps the child, waitpid fails with ECHILD
  // and the end is kUnknown; the output still arrives whole, since the pipe is read before the
  // wait.
  auto before = std::signal(SIGCHLD, SIG_IGN);
  WholeOutput output;
  ChildEnd end = runner.run("printf", {"all of it"}, &output);
  std::signal(SIGCHLD, before);

  EXPECT_EQ(end.how, ChildEnd::How::kUnknown);
  EXPECT_EQ(describeEnd(end), "ended in a way that could not be learned (No child processes)");
  EXPECT_EQ(output.text, "all of it");
}

TEST(PosixProcessRunnerTest, ManyRunsLeaveNoChildAndNoDescriptorBehind) {
  PosixProcessRunner runner;
  const int before = openDescriptors();

  for (int i = 0; i < 300; ++i) {
    // Runs with and without a pipe alternate, so both paths are checked for leaks.
    const bool capture = i % 2 == 0;
    WholeOutput output;
    ChildEnd end = runner.run("true", {}, capture ? &output : nullptr);
    ASSERT_TRUE(end.succeeded()) << "run " << i << ": " << describeEnd(end);
  }

  EXPECT_EQ(openDescriptors(), before);
  errno = 0;
  // With no children left, waitpid returns -1 with ECHILD; an unwaited child would make it return
  // 0 or its pid.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
