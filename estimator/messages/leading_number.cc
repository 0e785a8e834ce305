#include "messages/leading_number.h"

#include <cctype>
#include <limits>

namespace estimate {

std::optional<int32_t> readLeadingInt32(const std::string& piece) {
  size_t pos = 0;
  while (pos < piece.size() && std::isspace(static_cast<unsigned char>(piece[pos]))) {
    ++pos;
  }
  bool negative = false;
  if (pos < piece.size() && (piece[pos] == '+' || piece[pos] == '-')) {
    negative = piece[pos] == '-';
    ++pos;
  }
  // The magnitude may reach 2^31 for the most negative value; anything past
  // that stops the read before the accumulator could overflow.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  size_t digits = 0;
  for (; pos < piece.size() && std::isdigit(static_cast<unsigned char>(piece[pos]));
       ++pos, ++digits) {
    magnitude = magnitude * 10 + (piece[pos] - '0');
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  if (digits == 0) {
    return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace estimate
