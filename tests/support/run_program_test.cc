// The harness itself: a run whose ending it cannot learn fails the test
// instead of passing as an exit status, and a standard output whose reader
// has gone fails the program's writes as a shell pipeline would.
#include "run_program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace {

// With SIGCHLD ignored, the kernel reaps the child before the harness can
// wait for it.
TEST(RunProgramPosixOnlyTest, EndingThatCannotBeLearnedIsAnErrorNotAnExitStatus) {
  ProgramRun run;
  run.path = "/bin/true";
  auto before = std::signal(SIGCHLD, SIG_IGN);
  std::string error;
  try {
    ProgramResult result = runProgram(run);
    error = "none; exit status " + std::to_string(result.exitCode);
  } catch (const std::runtime_error& thrown) {
    error = thrown.what();
  }
  std::signal(SIGCHLD, before);

  EXPECT_EQ(error, "cannot learn how /bin/true ended: No child processes");
}

// A program whose output reader has gone is ended by SIGPIPE at its first
// write, as in a shell's `prog | head -c0`, even when this test process
// ignores SIGPIPE and would hand that on.
TEST(RunProgramPosixOnlyTest, WriteToAGoneReaderEndsTheProgramBySigpipe) {
  for (const bool ignoredHere : {false, true}) {
    SCOPED_TRACE(ignoredHere ? "SIGPIPE ignored by the test" : "SIGPIPE as it is");
    ProgramRun run;
    run.path = "/bin/echo";
    run.args = {"lost"};
    run.stdoutReaderGone = true;
    auto before = std::signal(SIGPIPE, ignoredHere ? SIG_IGN : SIG_DFL);
    ProgramResult result = runProgram(run);
    std::signal(SIGPIPE, before);

    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
