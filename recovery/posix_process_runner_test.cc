#include "posix_process_runner.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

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
  const std::vector<std::string> texts = {"a b", "$HOME;*", "\"'\\", "", " \t\n"};
  std::vector<std::string> args = {"<%s>"};
  args.insert(args.end(), texts.begin(), texts.end());

  ChildRun run = runner.run("printf", args, ChildOutput::kCapture);

  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.output, "<a b><$HOME;*><\"'\\><>< \t\n>");
}

TEST(PosixProcessRunnerTest, CapturesOutputOfAnyLength) {
  PosixProcessRunner runner;
  ChildRun run = runner.run("head", {"-c", "1000000", "/dev/zero"}, ChildOutput::kCapture);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.output, std::string(1000000, '\0'));
}

TEST(PosixProcessRunnerTest, ProgramThatCannotBeFoundDoesNotStart) {
  PosixProcessRunner runner;
  ChildRun run = runner.run("no-such-program-anywhere", {}, ChildOutput::kCapture);
  EXPECT_FALSE(run.started);
  EXPECT_EQ(run.output, "");
}

TEST(PosixProcessRunnerTest, ManyRunsLeaveNoChildAndNoDescriptorBehind) {
  PosixProcessRunner runner;
  const int before = openDescriptors();

  for (int i = 0; i < 300; ++i) {
    const bool capture = i % 2 == 0;
    ChildRun run = runner.run("true", {}, capture ? ChildOutput::kCapture : ChildOutput::kInherit);
    ASSERT_TRUE(run.started) << "run " << i;
  }

  EXPECT_EQ(openDescriptors(), before);
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
