#include "windows_command_line.h"

namespace {

bool needsQuotes(std::string_view argument) {
  return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string_view::npos;
}

}  // namespace

std::string quoteWindowsArgument(std::string_view argument) {
  if (!needsQuotes(argument)) return std::string(argument);

  // Backslashes are plain characters except in front of a double quote:
  // there 2n of them stand for n, and 2n+1 for n and a literal quote. So a
  // run of them is doubled only where a quote follows, the closing one
  // included.
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& args) {
  // The program's own token is split without any backslash rule: it runs
  // from one quote to the next.
  std::string line = "\"" + std::string(program) + "\"";
  for (const std::string& argument : args) {
    line += ' ';
    line += quoteWindowsArgument(argument);
  }
  return line;
}
