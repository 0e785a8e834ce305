// How the board-tool stand-in and its tests write texts into its line-based
// files: a backslash, a line feed and a carriage return become "\\", "\n"
// and "\r", so any text fits on one line and comes back unchanged.
#pragma once

#include <string>
#include <string_view>

inline std::string escapeLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

inline std::string unescapeLine(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      text += line[i];
      continue;
    }
    char next = line[++i];
    text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return text;
}
