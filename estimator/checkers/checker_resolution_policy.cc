/*
 * Splits the platform's max-res value on x and compares the picked width with the first number and
 * the height with the second. Each goes through compareLimit, so each can add its own TIPS and
 * ERROR.
 */
#include "checkers/checker_resolution_policy.h"

#include <optional>
#include <utility>
#include <vector>

#include "checkers/finding_text.h"
#include "messages/leading_number.h"
#include "checkers/widen.h"
#include "messages/text_helpers.h"
#include "platform/json_lookup.h"
#include "platform/platform_entry.h"
#include "messages/standard_streams.h"

namespace estimate {
namespace {

// A missing piece and text without a leading 32-bit number both give nullopt, so a max-res of
// "4096" alone still checks the width.
std::optional<int32_t> limitAt(const std::vector<std::string>& pieces, size_t index) {
  if (index >= pieces.size()) {
    return std::nullopt;
  }
  return readLeadingInt32(pieces[index]);
}

}  // namespace

CheckerResolutionPolicy::CheckerResolutionPolicy(std::string platform, std::string module,
                                                 ResolutionPick pick)
    : CheckerPolicy(std::move(platform), std::move(module)), pick(pick) {}

int32_t CheckerResolutionPolicy::check(IssueList& issues) const {
  const nlohmann::ordered_json maxResAttr = PlatformEntry::get(platform).attr(module, "max-res");
  const std::vector<std::string> limits =
      split(readOnlyLookup(maxResAttr, "value").get<std::string>(), "x");

  if (const std::optional<int32_t> maxWidth = limitAt(limits, 0)) {
    // Widening both sides keeps the comparison in 64 bits, so a negative width compares above any
    // non-negative limit.
    compareLimit(pick.id, widen(pick.width), widen(*maxWidth),
                 module + findingText(" ") + findingText("issue3"), issues);
  }
  if (const std::optional<int32_t> maxHeight = limitAt(limits, 1)) {
    compareLimit(pick.id, widen(pick.height), widen(*maxHeight),
                 module + findingText(" ") + findingText("issue4"), issues);
  }
  return 0;
}

void CheckerResolutionPolicy::debug() const {
  // Shows the picked id and resolution, not the platform limits.
  writeErrorLine("debug: " + module + std::to_string(pick.id) + " resolution max " +
                 std::to_string(pick.width) + "x" + std::to_string(pick.height));
}

}  // namespace estimate
