#include <windows.h>

#include <cerrno>
#include <cstring>

#include "output_failure.h"
#include "output_failure_system.h"
#include "windows_error_text.h"
#include "windows_system_text.h"

namespace {

std::string systemMessage(DWORD code) {
  return toUtf8(windowsErrorText(windowsSystemMessage(code), L"", code));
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
