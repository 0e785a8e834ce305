/*
 * Checks the text helpers on worked values, including empty inputs, unknown units and the extremes
 * of int32 and uint64.
 */
#include "messages/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SplitTest, KeepsEveryPiece) {
  struct Case {
    std::string text;
    std::string delimiters;
    std::vector<std::string> pieces;
  };
  // "a,,b," has three commas and gives four pieces, two of them empty; "-_" cut at both characters
  // gives three empty pieces.
  const Case cases[] = {
      {"3840x2160", "x", {"3840", "2160"}},
      {"a,,b,", ",", {"a", "", "b", ""}},
      {",", ",", {"", ""}},
      {"", ",", {""}},
      {"", "", {""}},
      {"a,b", "", {"a,b"}},
      {"a-b_c", "-_", {"a", "b", "c"}},
      {"-_", "-_", {"", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.text, c.delimiters), c.pieces)
        << "text '" << c.text << "' delimiters '" << c.delimiters << "'";
  }
}

TEST(UnitMultiplierTest, KnowsThreeLettersInEitherCase) {
  std::string unit = "g";
  EXPECT_EQ(unitMultiplier(unit), 1000000000ULL);
  // The argument is passed by value, so the caller's lower-case text survives the lookup.
  EXPECT_EQ(unit, "g");
  EXPECT_EQ(unitMultiplier("M"), 1000000ULL);
  EXPECT_EQ(unitMultiplier("k"), 1000ULL);
  EXPECT_EQ(unitMultiplier("Hz"), 1ULL);
  EXPECT_EQ(unitMultiplier(""), 1ULL);
  // Only a whole text matches a unit, so "GG" falls back to 1.
  EXPECT_EQ(unitMultiplier("GG"), 1ULL);
}

TEST(FormatDoubleTest, WritesLikePercentG15) {
  EXPECT_EQ(formatDouble(4.5), "4.5");
  EXPECT_EQ(formatDouble(10.0), "10");
  EXPECT_EQ(formatDouble(1.000000001), "1.000000001");
  // The double nearest this value rounds to 15 significant digits, leaving four after the point.
  EXPECT_EQ(formatDouble(18446744073.709551615), "18446744073.7096");
  // Fifteen digits hide the binary rounding of 0.1 + 0.2, so it prints as 0.3.
  EXPECT_EQ(formatDouble(0.1 + 0.2), "0.3");
}

TEST(HumanizeTest, WorkedValues) {
  // 10000 is the first count scaled: 10000/1000 gives "10K"; a count equal to a unit uses the next
  // smaller one, so 1000000000 gives "1000M"; the largest uint64 divided by 10^9 prints through
  // %.15g as 18446744073.7096.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"},
      {9999, "9999"},
      {10000, "10K"},
      {10001, "10.001K"},
      {999999, "999.999K"},
      {1000000, "1000K"},
      {1000001, "1.000001M"},
      {248832000, "248.832M"},
      {796262400, "796.2624M"},
      {995328000, "995.328M"},
      {1000000000, "1000M"},
      {1000000001, "1.000000001G"},
      {1200000000, "1.2G"},
      {12441600000ULL, "12.4416G"},
      {18000000000ULL, "18G"},
      {18446744073709551615ULL, "18446744073.7096G"},
  };
  for (const auto& c : cases) EXPECT_EQ(humanize(c.first), c.second) << "count " << c.first;
}

TEST(ToStringTest, BracketsOrNothing) {
  EXPECT_EQ(toString({}), "");
  EXPECT_EQ(toString({0, 1, 4}), "[0, 1, 4]");
  EXPECT_EQ(toString({5}), "[5]");
  EXPECT_EQ(toString({-1, 2}), "[-1, 2]");
}

TEST(StringFormatTest, FillsOneConversion) {
  EXPECT_EQ(stringFormat("最大支持是%d", 4), "最大支持是4");
  EXPECT_EQ(stringFormat("support max is %d", 8), "support max is 8");
  // A format without a conversion ignores the value and comes back unchanged.
  EXPECT_EQ(stringFormat("issue6", 4), "issue6");
  EXPECT_EQ(stringFormat("", 4), "");
  EXPECT_EQ(stringFormat("%d", std::numeric_limits<int32_t>::min()), "-2147483648");
}

TEST(ToTextTest, SignedAndUnsigned) {
  EXPECT_EQ(toText(int32_t{-5}), "-5");
  EXPECT_EQ(toText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}
