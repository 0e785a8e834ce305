#include "register_output.h"

#include <string>

namespace {

// The tool's read form ends in the value, 8 digits, and one line end.
constexpr std::size_t kValueDigits = 8;
constexpr std::size_t kShortestOutputWithValue = kValueDigits + 1;
// One more digit from here on would carry past 32 bits.
constexpr std::uint32_t kLastShiftableValue = 0x10000000;

std::string asText(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text.push_back(raw[i]);
  }
  return text;
}

std::optional<std::uint32_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> registerValueFromReadOutput(std::string_view rawOutput) {
  std::string text = asText(rawOutput);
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
