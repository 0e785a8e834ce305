/*
 * Checks readLeadingInt32 against a table of texts: strtol-style reading of leading blanks, one
 * sign and digits, with both ends of the 32-bit range tested exactly.
 */
#include "messages/leading_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace estimate {
namespace {

TEST(ReadLeadingInt32, ReadsLikeStrtolWithin32Bits) {
  struct Case {
    std::string piece;
    std::optional<int32_t> expected;
  };
  // Each bound has a neighbour one step outside it, and the nullopt rows cover no digit at all, a
  // sign alone, a blank after the sign and a doubled sign.
  const std::vector<Case> cases = {
      {"80", 80},
      {"30FPS", 30},
      {"4096x", 4096},
      {" \t-12px", -12},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"FPS30", std::nullopt},
      {"-", std::nullopt},
      {"+ 5", std::nullopt},
      {"--5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readLeadingInt32(c.piece), c.expected) << "piece: '" << c.piece << "'";
  }
}

}  // namespace
}  // namespace estimate
