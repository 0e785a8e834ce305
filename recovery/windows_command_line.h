// Builds the one command-line text a Windows child receives, from which its
// C runtime (and CommandLineToArgvW) splits its arguments again.
//
// Needs: the program as a path (Windows paths cannot hold a double quote)
// and the arguments as UTF-8 or any other ASCII-compatible text.
// Promises: every argument is quoted by the Microsoft C runtime rules, so it
// splits back into exactly the same text, whatever characters it holds; the
// result holds no conversion to UTF-16 and no length check, which are the
// caller's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One argument as it must stand in a command line.
std::string quoteWindowsArgument(std::string_view argument);

// The program in double quotes, then each argument after one blank.
std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& args);
