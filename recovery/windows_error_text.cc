#include "windows_error_text.h"

#include <optional>

namespace {

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

struct Filled {
  std::wstring text;
  bool pathFilled = false;
};

// The message with "%1" filled; nullopt when it holds any other use of '%'
// (an insert this caller has no value for, or a formatting escape), which
// would otherwise reach the user as it stands.
std::optional<Filled> fillPath(std::wstring_view message, std::wstring_view path) {
  Filled filled;
  std::wstring& text = filled.text;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != L'%') {
      text += message[i];
      continue;
    }
    const bool pathInsert = i + 1 < message.size() && message[i + 1] == L'1' &&
                            (i + 2 == message.size() ||
                             (!isDigit(message[i + 2]) && message[i + 2] != L'!'));
    if (!pathInsert) return std::nullopt;
    text += path;
    filled.pathFilled = true;
    ++i;
  }
  return filled;
}

// The reason, and whether it names the path.
Filled reasonOf(std::wstring_view message, std::wstring_view path, unsigned long code) {
  const std::wstring number = std::to_wstring(code);
  std::optional<Filled> filled = fillPath(message, path);
  if (filled) {
    std::wstring& text = filled->text;
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' ||
                             text.back() == L' ' || text.back() == L'.')) {
      text.pop_back();
    }
  }
  if (!filled || filled->text.empty()) return {L"system error " + number, false};
  filled->text += L" (error " + number + L")";
  return *filled;
}

}  // namespace

std::wstring windowsErrorText(std::wstring_view message, std::wstring_view path,
                              unsigned long code) {
  return reasonOf(message, path, code).text;
}

std::wstring windowsErrorAbout(std::wstring_view path, std::wstring_view message,
                               unsigned long code) {
  Filled reason = reasonOf(message, path, code);
  if (reason.pathFilled) return reason.text;
  return std::wstring(path) + L": " + reason.text;
}
