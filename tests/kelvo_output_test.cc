// End-to-end: a kelvo whose standard output cannot take what it prints says
// so and fails, rather than exiting 0 as if the caller had the document.
#include <gtest/gtest.h>

#include "kelvo_runner.h"

namespace {

enum class Stdout { kPipe, kFull, kClosed };

struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  Stdout stdoutIs;
  int exitCode;
  std::string err;
};

const char kNoSpace[] = "kelvo: cannot write the output: No space left on device\n";
const char kNoDescriptor[] = "kelvo: cannot write the output: Bad file descriptor\n";

const std::vector<std::string> kQuery = {"query", "--platform", "tova", "-f", "isp"};
const std::vector<std::string> kEstimate = {
    "--platform", "miralx", "estimate", "-i", "3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0"};

// The same failures show under Wine: a full device fails the Windows write
// with "disk full", and a missing standard output leaves the program an
// invalid handle; the C runtime reports them as ENOSPC and EBADF.
TEST(KelvoOutputTest, OutputThatCannotBeWrittenIsSaidOnceAndEndsWithStatus1) {
  const std::vector<OutputCase> cases = {
      {"query, full device", kQuery, Stdout::kFull, 1, kNoSpace},
      {"query, no standard output", kQuery, Stdout::kClosed, 1, kNoDescriptor},
      {"estimate, full device", kEstimate, Stdout::kFull, 1, kNoSpace},
      {"help, full device", {"-h"}, Stdout::kFull, 1, kNoSpace},
      {"help, no standard output", {"--help"}, Stdout::kClosed, 1, kNoDescriptor},
      {"help twice and a query, all lost", {"-h", "-h", "query"}, Stdout::kFull, 1, kNoSpace},
      // Nothing was to be written, so nothing was lost.
      {"no command word, full device", {"--no-fmt"}, Stdout::kFull, 0, ""},
      {"no command word, no standard output", {}, Stdout::kClosed, 0, ""},
      {"query, written", kQuery, Stdout::kPipe, 0, ""},
      {"help, written", {"-h"}, Stdout::kPipe, 0, ""},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = kelvoRun(c.args);
    run.stdoutClosed = c.stdoutIs == Stdout::kClosed;
    if (c.stdoutIs == Stdout::kFull) run.stdoutFile = "/dev/full";

    ProgramResult result = runProgram(run);

    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out.empty(), c.stdoutIs != Stdout::kPipe);
  }
}

}  // namespace
