/*
 * Checks one module instance's bandwidth. It reads the lane count and "max-freq" from the platform
 * entry and turns them into a limit. compareLimit then weighs the picked rate against that limit.
 * Only when compareLimit returns true are the watermark levels read, each parsed by parseCapacity
 * and turned into a rate by capacityRate.
 */
#include "checkers/checker_bandwidth_policy.h"

#include <limits>
#include <utility>

#include "checkers/capacity.h"
#include "checkers/finding_text.h"
#include "messages/text_helpers.h"
#include "platform/json_lookup.h"
#include "platform/platform_entry.h"
#include "messages/standard_streams.h"

namespace estimate {
namespace {

// The limit truncated toward zero. A limit that is not a number or is
// negative allows nothing; one beyond 64 bits allows everything.
uint64_t toLimit(double limit) {
  // 2^64 is exact as a double. Converting a double at or above it to uint64_t is undefined, so
  // such values are clamped before the cast.
  constexpr double kTwoTo64 = 18446744073709551616.0;
  // The test is written as a negation so that NaN, for which every comparison is false, also
  // returns 0.
  if (!(limit >= 0.0)) {
    return 0;
  }
  if (limit >= kTwoTo64) {
    return std::numeric_limits<uint64_t>::max();
  }
  return static_cast<uint64_t>(limit);
}

}  // namespace

CheckerBandwidthPolicy::CheckerBandwidthPolicy(std::string platform, std::string module,
                                               BandwidthPick pick)
    : CheckerPolicy(std::move(platform), std::move(module)), pick(pick) {}

int32_t CheckerBandwidthPolicy::check(IssueList& issues) const {
  PlatformEntry& entry = PlatformEntry::get(platform);

  // A module without "max-lane" counts as one lane, so its limit is the frequency alone, scaled by
  // its unit.
  int32_t lanes = 1;
  if (entry.hasAttr(module, "max-lane")) {
    const nlohmann::ordered_json laneAttr = entry.attr(module, "max-lane");
    lanes = readOnlyLookup(laneAttr, "value").get<int32_t>();
  }
  const nlohmann::ordered_json freqAttr = entry.attr(module, "max-freq");
  const auto frequency = readOnlyLookup(freqAttr, "value").get<double>();
  const auto unit = readOnlyLookup(freqAttr, "unit").get<std::string>();

  const std::string issueText = module + toText(pick.id) + findingText(" ") + findingText("issue2");
  // The product is computed in double and then truncated by toLimit. For miral mipirx it comes to
  // 18G: a rate of 18000000000 passes and one more fails.
  const double limit =
      (static_cast<double>(lanes) * frequency) * static_cast<double>(unitMultiplier(unit));

  // The && chain stops at the first false. An exceeded err level skips warn and std, and their
  // tips lines never appear either.
  if (compareLimit(pick.id, pick.rate, toLimit(limit), issueText, issues) &&
      checkCapacity(entry, "err", ERROR, issues) && checkCapacity(entry, "warn", WARNING, issues)) {
    checkCapacity(entry, "std", TIPS, issues);
  }
  // The result is 0 whatever was found.
  return 0;
}

bool CheckerBandwidthPolicy::checkCapacity(PlatformEntry& entry, const std::string& level,
                                           IssueType type, IssueList& issues) const {
  const std::string key = level + "-cap";
  if (!entry.hasAttr(module, key)) {
    return true;
  }
  const nlohmann::ordered_json capAttr = entry.attr(module, key);
  Capacity capacity;
  parseCapacity(capacity, readOnlyLookup(capAttr, "value").get<std::string>());
  const uint64_t capacityLimit = capacityRate(capacity);

  const std::string separator = findingText(" ");
  // With tips on, each level that is reached adds its tips line before its own comparison. An
  // exceeded level therefore shows both its tips line and its finding.
  if (isTips()) {
    issues.add({TIPS,
                {module + toText(pick.id) + separator + findingText("cur-require") + separator +
                 humanize(pick.rate) + findingText(",") + findingText(level) +
                 findingText("watermark") + humanize(capacityLimit)}});
  }
  // A rate equal to the capacity passes; only a strictly larger rate is reported.
  if (capacityLimit < pick.rate) {
    issues.add({type,
                {findingText("issue0") + separator + module + toText(pick.id) + separator +
                     findingText(level) + separator + findingText("watermark"),
                 findingText("cur") + humanize(pick.rate) + " > " + findingText(level) +
                     humanize(capacityLimit)}});
    return false;
  }
  return true;
}

void CheckerBandwidthPolicy::debug() const {
  writeErrorLine("debug: " + module + std::to_string(pick.id) + " bandwidth requirement " +
                 std::to_string(pick.rate));
}

}  // namespace estimate
