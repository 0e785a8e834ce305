#include "register_output.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct OutputCase {
  std::string output;
  std::optional<std::uint32_t> value;
};

TEST(RegisterOutputTest, ValueIsTheEightCharactersBeforeTheLastOne) {
  const OutputCase cases[] = {
      {"0xa1006000: 80000100\n", 0x80000100},
      {"80000100\n", 0x80000100},         // the shortest output with a value
      {"80000100", std::nullopt},         // one character short
      {"", std::nullopt},
      {"deadbeef\n", 0xdeadbeef},
      {"DEADBEEF\n", 0xdeadbeef},
      {"ffffffff\n", 0xffffffff},         // all 32 bits, no carry past them
      {"12zz5678\n", 0x12},               // digits end at the first non-digit
      {"        \n", 0x0},                // no digit at all is still a value
      {"80000100\nready\n", 0x0},         // only the very end is read
      {"80000100\r\n", 0x80000100},       // text mode drops the CR before LF
      {"0000000\r\n", std::nullopt},      // ... and what is left is too short
      {"80000100\r", 0x80000100},         // a CR not before a LF stays
      {"80000100\r\r\n", 0x100},          // only the CR next to the LF goes
      {"8000010x\n", 0x8000010},
      {"value 00000100 \n", 0x100},
  };
  for (const OutputCase& c : cases) {
    EXPECT_EQ(registerValueFromReadOutput(c.output), c.value) << "output \"" << c.output << '"';
  }
}

}  // namespace
