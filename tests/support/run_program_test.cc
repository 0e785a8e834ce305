// The harness itself: a run whose ending it cannot learn fails the test
// instead of passing as an exit status.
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

}  // namespace
