#include "register_output.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct OutputCase {
  std::string output;
  std::optional<std::uint32_t> value;
};

std::string manyLines(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

const OutputCase kCases[] = {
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
    {"80000100\r", 0x80000100},         // a CR at the very end stays
    {"80000100\r\r\n", 0x100},          // only the CR next to the LF goes
    {"8000010\r\r", 0x8000010},         // two CRs at the end both stay
    {"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 0x0},  // nine line ends as text
    {"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", std::nullopt},
    {"12\r4\r678\r\n", 0x12},          // lone CRs count as characters
    {"8000010x\n", 0x8000010},
    {"value 00000100 \n", 0x100},
    // Long outputs: everything before the tail is let go.
    {manyLines("progress 99%\r\n", 40) + "status 80000100\r\n", 0x80000100},
    {manyLines("\r\n", 40) + "a1006074\r\r\n", 0x1006074},
    {manyLines("ffffffff\r\n", 20) + "\r\n", 0xfffffff},  // one line end too many
    {manyLines("x", 60) + "00000200\r", 0x200},
};

// Every way of cutting `output` into pieces; for long outputs every cut into
// two or three pieces near its start or its end, where the tail is decided.
std::vector<std::vector<std::string>> splitsOf(const std::string& output) {
  std::vector<std::vector<std::string>> splits;
  const std::size_t n = output.size();
  if (n > 0 && n <= 14) {
    for (unsigned long cuts = 0; cuts < (1ul << (n - 1)); ++cuts) {
      std::vector<std::string> pieces(1);
      for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (cuts >> (i - 1) & 1u) != 0) pieces.emplace_back();
        pieces.back() += output[i];
      }
      splits.push_back(pieces);
    }
    return splits;
  }
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i <= n; ++i) {
    if (i < 4 || i + 48 >= n) cuts.push_back(i);
  }
  for (std::size_t a : cuts) {
    for (std::size_t b : cuts) {
      if (b < a) continue;
      splits.push_back({output.substr(0, a), output.substr(a, b - a), output.substr(b)});
    }
  }
  return splits;
}

TEST(RegisterOutputTest, ValueIsTheEightCharactersBeforeTheLastOne) {
  for (const OutputCase& c : kCases) {
    EXPECT_EQ(registerValueFromReadOutput(c.output), c.value) << "output \"" << c.output << '"';
  }
}

// A CR LF pair or the value itself cut across pieces reads as when the
// output arrives whole.
TEST(RegisterOutputTest, OutputInPiecesReadsAsTheWholeOutput) {
  for (const OutputCase& c : kCases) {
    for (const std::vector<std::string>& pieces : splitsOf(c.output)) {
      ReadOutputTail tail;
      std::string shown;
      for (const std::string& piece : pieces) {
        tail.take(piece);
        shown += "[" + piece + "]";
      }
      ASSERT_EQ(tail.registerValue(), c.value) << "pieces " << shown;
    }
  }
}

}  // namespace
