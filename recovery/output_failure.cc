#include "output_failure.h"

#include <cerrno>

namespace {

int firstFailure = 0;

}  // namespace

void noteOutputFailure(std::FILE* stream) {
  // The error flag stays set, so only its first sighting carries the reason.
  // A C library may fail a write without saying why: then the generic one.
  if (firstFailure == 0 && std::ferror(stream)) firstFailure = errno != 0 ? errno : EIO;
}

void print(std::FILE* stream, const std::string& text) {
  errno = 0;
  std::fputs(text.c_str(), stream);
  noteOutputFailure(stream);
}

void flushAllOutput() {
  errno = 0;
  std::fflush(nullptr);
  noteOutputFailure(stdout);
}

int firstOutputFailure() {
  errno = 0;
  std::fflush(stdout);
  noteOutputFailure(stdout);
  return firstFailure;
}
