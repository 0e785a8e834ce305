#include "posix_output_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The start of the output only, so a writer that goes on and on cannot fill
// the memory of a test that fails.
class OutputStart : public OutputSink {
 public:
  void take(std::string_view bytes) override {
    if (text.size() < kKept) text.append(bytes.substr(0, kKept - text.size()));
  }
  static constexpr std::size_t kKept = 1 << 20;
  std::string text;
};

// `sh -c script` in `directory`, its standard output a pipe, in a process
// group of its own that ends with everything it left running.
pid_t startShell(const std::string& script, const fs::path& directory, int& readEnd) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ) !=
      0) {
    child = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  readEnd = ends[0];
  return child;
}

struct ReadCase {
  const char* what;
  std::string script;
  std::string expected;
  bool onlyTheStart;  // what a program left running writes may follow
};

// A program left running writes helper.done when its time is over. It has
// the pipe, and no standard input or error that a test runner waits for.
std::string leftRunning(const std::string& commands) {
  return "(" + commands + "; echo >helper.done) </dev/null 2>/dev/null &";
}

TEST(PosixOutputReaderTest, ReadsAllTheChildWroteAndNothingItLeftRunningHoldsTheRead) {
  const ReadCase cases[] = {
      {"ends and its output with it", "printf 'all of it'", "all of it", false},
      {"more than a pipe holds", "head -c 300000 /dev/zero | tr '\\0' x; printf end",
       std::string(300000, 'x') + "end", false},
      {"leaves a program that holds the output",
       "printf before; " + leftRunning("sleep 30") + " printf after", "beforeafter", false},
      {"leaves a program that writes on",
       "printf 'tool\\n'; " + leftRunning("timeout 30 yes helper"), "tool\n", true},
  };
  for (const EndWatch watch : {EndWatch::kProcessDescriptor, EndWatch::kPeriodicCheck}) {
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (watch == EndWatch::kProcessDescriptor
                                              ? ", process descriptor"
                                              : ", periodic check"));
      std::string pattern = (fs::temp_directory_path() / "output_reader_XXXXXX").string();
      ASSERT_NE(mkdtemp(pattern.data()), nullptr);
      const fs::path directory = pattern;
      int readEnd = -1;
      const pid_t child = startShell(c.script, directory, readEnd);
      ASSERT_GT(child, 0);

      OutputStart output;
      readWhileChildRuns(readEnd, child, output, watch);

      // Asked before the read end closes, which ends a program that writes.
      EXPECT_FALSE(fs::exists(directory / "helper.done")) << "the read waited for what was left";
      int status = -1;
      EXPECT_EQ(waitpid(child, &status, 0), child) << "the child was reaped by the reader";
      EXPECT_EQ(status, 0);
      kill(-child, SIGTERM);
      close(readEnd);
      if (c.onlyTheStart) {
        EXPECT_EQ(output.text.substr(0, c.expected.size()), c.expected);
      } else {
        EXPECT_EQ(output.text, c.expected);
      }
      fs::remove_all(directory);
    }
  }
}

}  // namespace
