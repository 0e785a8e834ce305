// Runs a built program the way a user's script would and collects what it
// printed, so end-to-end tests can compare whole outputs.
//
// Needs: an executable path. Promises: the child is always waited for and
// both pipes are drained together, so large outputs on either stream never
// dead-lock the test.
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
};

struct ProgramResult {
  std::string out;
  std::string err;
  int exitCode = -1;    // 0..255 when the program exited
  int signal = 0;       // the signal that ended it, else 0
};

ProgramResult runProgram(const ProgramRun& run);
