// Watermark capacities of a module, written in the platform database as short
// texts such as "4x4K@30FPS%80": four streams of the named size "4K" at 30
// frames per second, scaled to 80 percent.
#pragma once

#include <cstdint>
#include <string>

namespace estimate {

struct Capacity {
  int32_t count = 0;     // streams
  int32_t width = 0;     // pixels
  int32_t height = 0;    // pixels
  uint32_t fps = 0;      // frames per second
  uint32_t ratio = 100;  // percent of the full capacity, 2 to 100
};

// Fills `out` from "<count>x<size name>@<fps>[%<ratio>]" or
// "<count>x<width>x<height>@<fps>[%<ratio>]". Starts from count 0 and ratio
// 100; width, height and fps change only where the text gives them. A text
// without exactly one "@" leaves the count at 0. A ratio outside 2..100
// writes "invalid ratio:<r>" on standard error and keeps 100. Size names are
// "1K", "2K", "4K" and "8K", exactly. A number that cannot be read counts as 0.
void parseCapacity(Capacity& out, std::string text);

// count x width x height x fps x ratio / 100 in pixels per second, multiplied
// modulo 2^64 with the signed figures widened with their sign; the division
// comes last.
uint64_t capacityRate(const Capacity& capacity);

}  // namespace estimate
