#include "messages/standard_streams.h"

void writeText(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

void writeErrorLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  writeText(stderr, "\n");
}
