// Reads the decimal number a text field starts with: use-case numbers,
// limits and capacity figures of the platform database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace estimate {

// The decimal number at the start of `piece`, read as strtol does: leading
// white space, one optional sign, then digits up to the first other
// character, whose rest is ignored ("30FPS" gives 30). Nothing when no digit
// follows or the number does not fit in 32 signed bits.
std::optional<int32_t> readLeadingInt32(const std::string& piece);

}  // namespace estimate
