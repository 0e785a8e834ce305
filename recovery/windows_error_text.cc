#include "windows_error_text.h"

#include <optional>

namespace {

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The message with "%1" filled; nullopt when it holds any other use of '%'
// (an insert this caller has no value for, or a formatting escape), which
// would otherwise reach the user as it stands.
std::optional<std::wstring> fillPath(std::wstring_view message, std::wstring_view path) {
  std::wstring text;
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
    ++i;
  }
  return text;
}

}  // namespace

std::wstring windowsErrorText(std::wstring_view message, std::wstring_view path,
                              unsigned long code) {
  const std::wstring number = std::to_wstring(code);
  std::optional<std::wstring> text = fillPath(message, path);
  if (text) {
    while (!text->empty() && (text->back() == L'\n' || text->back() == L'\r' ||
                              text->back() == L' ' || text->back() == L'.')) {
      text->pop_back();
    }
  }
  if (!text || text->empty()) return L"system error " + number;
  return *text + L" (error " + number + L")";
}
