// Runs a built program the way a user's script would and collects what it
// printed, so end-to-end tests can compare whole outputs.
//
// Needs: an executable path. Promises: the child is always waited for and
// both pipes are drained together, so large outputs on either stream never
// dead-lock the test. When how the program ended cannot be learned (this
// process ignores SIGCHLD, say), runProgram throws std::runtime_error with
// the reason: a test never sees an exit status nobody reported.
//
// A Windows build of a program runs from the same Linux test binary through
// a launcher: when the environment variable KELVO_TEST_LAUNCHER names one (a
// program such as a script ending in `exec wine "$@"`), it is started with
// the program's path and arguments. Under a launcher:
// - argv0 cannot be chosen; reportedProgramName() says what the program sees;
// - a text-mode standard output ends its lines in CR LF. Unless the run says
//   its standard output is not text, every line feed there must follow a
//   carriage return, or the test fails. Then CR LF becomes LF in out and
//   err, so tests compare the same texts on every platform;
// - a standard output given elsewhere (see ProgramRun) is the launcher's,
//   which hands it on to the program;
// The program starts with SIGPIPE at its default disposition, as from a
// shell, whatever this test process does with it.
// - reading stops once the launcher has ended and its output is read, since
//   Wine's service processes may keep the pipes open long after.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  std::string path;                    // executable to start
  std::vector<std::string> args;       // arguments after argv[0]
  std::optional<std::string> argv0;    // argv[0]; the path when not given
  // Environment changes on top of the test's own environment: a value sets
  // the variable, std::nullopt removes it.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  std::string workdir;                 // working directory; empty = the test's
  bool stdoutIsText = true;            // written in text mode (see above)
  // Standard output goes into `out` unless the program is to start without
  // one (the descriptor closed), with a file opened for writing there, such
  // as /dev/full, or with a pipe whose reader has gone (its read end closed
  // before the start, so every write fails as the reader of `prog | head`
  // makes it fail); then `out` stays empty. At most one of them.
  bool stdoutClosed = false;
  std::optional<std::string> stdoutFile;
  bool stdoutReaderGone = false;
  bool stdinClosed = false;  // else the test's own standard input
  bool stderrClosed = false;  // else standard error goes into `err`
};

struct ProgramResult {
  std::string out;
  std::string err;
  int exitCode = -1;    // 0..255 when the program exited
  int signal = 0;       // the signal that ended it, else 0
};

ProgramResult runProgram(const ProgramRun& run);

// The argv[0] that the program sees, for tests that compare messages naming
// it: argv0 (or the path) when run directly; under a launcher, the path in
// the Windows form that Wine reports, such as Z:\tmp\kelvo.exe.
std::string reportedProgramName(const ProgramRun& run);
