#include "messages/standard_streams.h"

#include <cerrno>

namespace {

// The errno of the first failed write to standard output; 0 while none has.
int firstOutputFailure = 0;

void noteFailure(std::FILE* stream) {
  // A C library may fail a write without saying why; the reason then is the
  // generic one for a failed transfer.
  if (stream == stdout && firstOutputFailure == 0) firstOutputFailure = errno != 0 ? errno : EIO;
}

}  // namespace

void writeText(std::FILE* stream, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) noteFailure(stream);
  errno = 0;
  if (std::fflush(stream) != 0) noteFailure(stream);
}

void writeErrorLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  writeText(stderr, "\n");
}

int standardOutputFailure() {
  errno = 0;
  // The error flag also tells of a write made some other way.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) noteFailure(stdout);
  return firstOutputFailure;
}
