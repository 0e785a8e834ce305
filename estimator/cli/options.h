// Reads kelvo's command line into an options map with getopt_long.
#pragma once

#include <cstdio>
#include <map>
#include <string>

using Options = std::map<std::string, std::string>;

// Starts from "platform" = "*" and "filter" = "basic"; later values replace
// earlier ones. Writes the help text to `helpOut` for every -h / --help and
// goes on parsing. getopt_long may permute `argv` and reports option errors
// on standard error itself. Call once per process: getopt keeps global state.
Options parseOptions(int argc, char** argv, std::FILE* helpOut);
