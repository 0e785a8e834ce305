#include "register_output.h"

namespace {

// The tool's read form ends in the value, 8 digits, and one line end.
constexpr std::size_t kValueDigits = 8;
constexpr std::size_t kShortestOutputWithValue = kValueDigits + 1;
// Text mode turns at most two bytes into one character, so this many last
// bytes of a piece make up every character the value is read from.
constexpr std::size_t kBytesForWholeTail = 2 * kShortestOutputWithValue;
// One more digit from here on would carry past 32 bits.
constexpr std::uint32_t kLastShiftableValue = 0x10000000;

std::optional<std::uint32_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

void ReadOutputTail::take(std::string_view bytes) {
  if (bytes.size() > kBytesForWholeTail) {
    // Whatever came before is pushed out of the tail by this piece alone.
    text_.clear();
    pendingCr_ = false;
    bytes.remove_prefix(bytes.size() - kBytesForWholeTail);
  }
  for (char c : bytes) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (c != '\n') keep('\r');
    }
    if (c == '\r') {
      pendingCr_ = true;
    } else {
      keep(c);
    }
  }
}

void ReadOutputTail::keep(char c) {
  text_.push_back(c);
  // Trimmed in batches rather than per character.
  if (text_.size() >= 2 * kShortestOutputWithValue) {
    text_.erase(0, text_.size() - kShortestOutputWithValue);
  }
}

std::optional<std::uint32_t> ReadOutputTail::registerValue() const {
  // A CR at the very end is followed by no line feed, so it stays.
  std::string text = text_;
  if (pendingCr_) text.push_back('\r');
  if (text.size() < kShortestOutputWithValue) return std::nullopt;

  std::string_view digits(text.data() + text.size() - kShortestOutputWithValue, kValueDigits);
  std::uint32_t value = 0;
  for (char c : digits) {
    std::optional<std::uint32_t> digit = hexDigit(c);
    if (!digit || value >= kLastShiftableValue) break;
    value = value * 16 + *digit;
  }
  return value;
}

std::optional<std::uint32_t> registerValueFromReadOutput(std::string_view rawOutput) {
  ReadOutputTail tail;
  tail.take(rawOutput);
  return tail.registerValue();
}
