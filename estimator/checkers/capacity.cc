/*
 * Turns watermark capacity texts into a Capacity and a Capacity into a rate. The ratio after "%"
 * is read first. The text before "%" is then split at "@" into a size and an fps. The size is
 * split at "x" into a count followed by either a table name or a width and height.
 */
#include "checkers/capacity.h"

#include <vector>

#include "messages/leading_number.h"
#include "checkers/widen.h"
#include "messages/text_helpers.h"
#include "messages/standard_streams.h"

namespace estimate {
namespace {

struct NamedResolution {
  std::string name;
  int32_t width;
  int32_t height;
};

// The table is built once, on the first call, and every later call shares it.
const std::vector<NamedResolution>& namedResolutions() {
  static const std::vector<NamedResolution> table = {
      {"1K", 1024, 768},
      {"2K", 2560, 1440},
      {"4K", 3840, 2160},
      {"8K", 7680, 4320},
  };
  return table;
}

int32_t numberIn(const std::string& piece) { return readLeadingInt32(piece).value_or(0); }

}  // namespace

void parseCapacity(Capacity& out, std::string text) {
  out.count = 0;
  out.ratio = 100;

  const std::vector<std::string> pieces = split(text, "%");
  // Only exactly two pieces give a ratio: "1x1K@1%50%60" splits into three, so the ratio stays 100
  // and nothing is written to standard error.
  if (pieces.size() == 2) {
    const int32_t ratio = numberIn(pieces[1]);
    if (ratio >= 2 && ratio <= 100) {
      out.ratio = static_cast<uint32_t>(ratio);
    } else {
      writeErrorLine("invalid ratio:" + std::to_string(ratio));
    }
  }

  // Only the text before the first "%" is parsed for size and fps; a text without "%" is parsed
  // whole.
  const std::vector<std::string> parts = split(pieces[0], "@");
  if (parts.size() != 2) {
    return;
  }
  const std::vector<std::string> size = split(parts[0], "x");
  if (size.size() == 2) {
    out.count = numberIn(size[0]);
    // A name that is not in the table, such as "4k", sets nothing here, while the count above is
    // already set: "4x4k@30FPS" gives count 4 with width and height unchanged.
    for (const NamedResolution& row : namedResolutions()) {
      if (row.name == size[1]) {
        out.width = row.width;
        out.height = row.height;
        break;
      }
    }
  } else if (size.size() == 3) {
    out.count = numberIn(size[0]);
    out.width = numberIn(size[1]);
    out.height = numberIn(size[2]);
  }
  // numberIn reads only the leading number, so "30FPS" gives 30. A negative fps such as -1 becomes
  // 4294967295 through the cast.
  out.fps = static_cast<uint32_t>(numberIn(parts[1]));
}

uint64_t capacityRate(const Capacity& capacity) {
  // Example: 4 x 3840 x 2160 = 33177600 pixels; times 30 fps times 80, divided by 100, gives
  // 796262400.
  const uint64_t pixels = widen(capacity.count) * widen(capacity.width) * widen(capacity.height);
  return pixels * uint64_t{capacity.fps} * uint64_t{capacity.ratio} / 100;
}

}  // namespace estimate
