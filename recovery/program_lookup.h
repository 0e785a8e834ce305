// Finds the executable file a bare program name stands for.
//
// Needs: a name without a directory part and the value of the program
// search path (entries separated by ':'; an empty entry is the current
// directory), or nullptr when there is none.
// Promises: the current directory is tried before any search path entry;
// the first regular file the caller may execute wins; the result is a path
// that can be handed to exec as it is.
#pragma once

#include <optional>
#include <string>

std::optional<std::string> findProgram(const std::string& name, const char* searchPath);
