#include <windows.h>

#include <cerrno>
#include <cstring>

#include "output_failure.h"
#include "output_failure_system.h"
#include "windows_error_text.h"

namespace {

std::string toUtf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                   nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                      length, nullptr, nullptr);
  return text;
}

std::string systemMessage(DWORD code) {
  wchar_t* message = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(message, length) : std::wstring();
  LocalFree(message);
  return toUtf8(windowsErrorText(text, L"", code));
}

}  // namespace

// A write to a pipe whose reader has gone fails without any signal here.
void keepRunningWhenOutputIsLost() {}

void clearSystemFailureCode() { SetLastError(ERROR_SUCCESS); }

unsigned long systemFailureCode() { return GetLastError(); }

// The C library has no errno for a pipe whose reader has gone
// (ERROR_NO_DATA, or ERROR_PIPE_NOT_CONNECTED under Wine) and reports it as
// EINVAL, "Invalid argument", which tells a user nothing.
std::string writeFailureReason(int error, unsigned long systemCode) {
  if (error == EINVAL && systemCode != ERROR_SUCCESS) return systemMessage(systemCode);
  return std::strerror(error);
}
