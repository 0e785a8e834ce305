// Finds the executable file a bare program name stands for.
//
// Needs: a name without a directory part and the value of the program
// search path (entries separated by ':'; an empty entry is the current
// directory), or nullptr when there is none.
// Promises: the current directory is tried before any search path entry;
// the first regular file the caller may execute wins; the result is a path
// that can be handed to exec as it is. A candidate that exists but cannot be
// run is passed over, as a shell would, and the lookup says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ProgramLookup {
  std::optional<std::string> path;  // the program to run, if any was found
  // Each candidate before it that exists but was passed over, in search
  // order, in words: "./wirlo.exe is not executable", "bin/wirlo.exe is a
  // folder", "bin/wirlo.exe is not a regular file", "./wirlo.exe is a link
  // that leads nowhere (No such file or directory)". Each file is named once,
  // by the first name it was found under, however the search path spells
  // its folder.
  std::vector<std::string> passedOver;
};

ProgramLookup findProgram(const std::string& name, const char* searchPath);
