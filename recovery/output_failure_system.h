// What output_failure.cc needs from the system it runs on to say why a
// write failed.
//
// Needs: systemFailureCode() read right after the failed call, before any
// other call can change it, and clearSystemFailureCode() before that call.
// Promises: on Windows the code is GetLastError(), elsewhere always 0. The
// reason is the C library's words for `error`, except on Windows where the
// C library said EINVAL and a system code is known: its C library says EINVAL
// for a failure it has no errno for (such as a write to a pipe whose reader
// has gone), so the reason is then the system's own message for the code.
#pragma once

#include <string>

void clearSystemFailureCode();
unsigned long systemFailureCode();

std::string writeFailureReason(int error, unsigned long systemCode);
