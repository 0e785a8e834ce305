#include "output_failure.h"

#include <cerrno>

#include "output_failure_system.h"

namespace {

int firstFailure = 0;
// The system's own code beside it: the C library may fold several into one
// errno, and some of them only the system can put in words.
unsigned long firstSystemFailure = 0;

// Before a write or flush, so that what is seen after it is its own.
void clearFailureCodes() {
  errno = 0;
  clearSystemFailureCode();
}

}  // namespace

void noteOutputFailure(std::FILE* stream) {
  // The error flag stays set, so only its first sighting carries the reason.
  // A C library may fail a write without saying why: then the generic one.
  if (firstFailure == 0 && std::ferror(stream)) {
    const unsigned long systemCode = systemFailureCode();
    firstFailure = errno != 0 ? errno : EIO;
    firstSystemFailure = systemCode;
  }
}

void print(std::FILE* stream, const std::string& text) {
  clearFailureCodes();
  std::fputs(text.c_str(), stream);
  noteOutputFailure(stream);
}

void flushAllOutput() {
  clearFailureCodes();
  std::fflush(nullptr);
  noteOutputFailure(stdout);
}

std::string firstOutputFailure() {
  clearFailureCodes();
  std::fflush(stdout);
  noteOutputFailure(stdout);
  return firstFailure == 0 ? std::string() : writeFailureReason(firstFailure, firstSystemFailure);
}
