/*
 * Tests parseCapacity and capacityRate together. Each table case parses its text into a fresh
 * Capacity with standard error captured, then compares every field, the rate and the error output.
 * The second test parses two texts into one Capacity to show which fields start over and which
 * carry across.
 */
#include "checkers/capacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace estimate {
namespace {

TEST(ParseCapacity, ReadsStreamsSizeRateAndRatio) {
  struct Case {
    std::string text;
    Capacity expected;
    uint64_t rate;
    std::string stderrText;
  };
  // Rates follow count x width x height x fps x ratio / 100: 4 x 3840 x 2160 x 30 = 995328000, and
  // 80 percent of that is 796262400. For the wrap case, -1 widens to 2^64-1; times 1920 x 1080 x
  // 30 and times 100 it wraps to 2^64 - 6220800000, and dividing by 100 gives 184467440674887516.
  const std::vector<Case> cases = {
      {"4x4K@30FPS%80", {4, 3840, 2160, 30, 80}, 796262400, ""},
      {"4x4K@30FPS", {4, 3840, 2160, 30, 100}, 995328000, ""},
      {"4x4K@30FPS%90", {4, 3840, 2160, 30, 90}, 895795200, ""},
      {"2x1920x1080@60", {2, 1920, 1080, 60, 100}, 248832000, ""},
      {"4x8K@25fps", {4, 7680, 4320, 25, 100}, 3317760000, ""},
      {"1x1K@1", {1, 1024, 768, 1, 100}, 786432, ""},
      {"1x2K@1", {1, 2560, 1440, 1, 100}, 3686400, ""},
      // Ratio bounds are inclusive; anything else is reported and ignored.
      {"1x1K@1%2", {1, 1024, 768, 1, 2}, 15728, ""},
      {"1x1K@1%100", {1, 1024, 768, 1, 100}, 786432, ""},
      {"1x1K@1%1", {1, 1024, 768, 1, 100}, 786432, "invalid ratio:1\n"},
      {"1x1K@1%0", {1, 1024, 768, 1, 100}, 786432, "invalid ratio:0\n"},
      {"1x1K@1%101", {1, 1024, 768, 1, 100}, 786432, "invalid ratio:101\n"},
      {"1x1K@1%-5", {1, 1024, 768, 1, 100}, 786432, "invalid ratio:-5\n"},
      {"1x1K@1%50%60", {1, 1024, 768, 1, 100}, 786432, ""},
      // Texts that name no countable size leave the count, and the rate, at 0.
      {"4x4K%80", {0, 0, 0, 0, 80}, 0, ""},
      {"4K@30FPS", {0, 0, 0, 30, 100}, 0, ""},
      {"4x4k@30FPS", {4, 0, 0, 30, 100}, 0, ""},
      {"4x4K@30@60", {0, 0, 0, 0, 100}, 0, ""},
      {"", {0, 0, 0, 0, 100}, 0, ""},
      // Signed figures are widened with their sign and the products wrap.
      {"-1x1920x1080@30", {-1, 1920, 1080, 30, 100}, 184467440674887516u, ""},
      {"1x1x1@-1", {1, 1, 1, 4294967295u, 100}, 4294967295u, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Capacity capacity;
    // Capture starts before parsing so that any "invalid ratio" line is caught; GetCapturedStderr
    // ends the capture, so each case sees only its own output.
    testing::internal::CaptureStderr();
    parseCapacity(capacity, c.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrText);
    EXPECT_EQ(capacity.count, c.expected.count);
    EXPECT_EQ(capacity.width, c.expected.width);
    EXPECT_EQ(capacity.height, c.expected.height);
    EXPECT_EQ(capacity.fps, c.expected.fps);
    EXPECT_EQ(capacity.ratio, c.expected.ratio);
    EXPECT_EQ(capacityRate(capacity), c.rate);
  }
}

// "2x4k@25" sets count 2, fps 25 and ratio 100, but "4k" matches no size name, so width and height
// keep 3840x2160 from the first parse.
TEST(ParseCapacity, RestartsCountAndRatioButKeepsSizeTheTextLacks) {
  Capacity capacity;
  parseCapacity(capacity, "4x4K@30FPS%80");
  parseCapacity(capacity, "2x4k@25");
  EXPECT_EQ(capacity.count, 2);
  EXPECT_EQ(capacity.width, 3840);
  EXPECT_EQ(capacity.height, 2160);
  EXPECT_EQ(capacity.fps, 25u);
  EXPECT_EQ(capacity.ratio, 100u);
}

}  // namespace
}  // namespace estimate
