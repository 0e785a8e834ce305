// Signed 32-bit figures are compared and multiplied as 64-bit unsigned
// numbers: widened with their sign, so -1 becomes 2^64 - 1, and multiplied
// modulo 2^64 without signed overflow.
#pragma once

#include <cstdint>

namespace estimate {

inline uint64_t widen(int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); }

}  // namespace estimate
