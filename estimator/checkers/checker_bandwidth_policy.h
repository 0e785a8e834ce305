// Judges the busiest instance of a module: first its rate against the
// bandwidth of lanes x "max-freq", then, only when that holds, against the
// "err", "warn" and "std" watermark capacities in this order, stopping at the
// first one exceeded (an ERROR, a WARNING and a TIPS finding respectively).
#pragma once

#include <cstdint>
#include <string>

#include "checkers/checker_policy.h"

class PlatformEntry;

namespace estimate {

// The instance with the highest rate: pixels per second, or bits per second
// for "mipirx". A tie keeps the lower id.
struct BandwidthPick {
  int32_t id;
  uint64_t rate;
};

class CheckerBandwidthPolicy : public CheckerPolicy {
 public:
  CheckerBandwidthPolicy(std::string platform, std::string module, BandwidthPick pick);

  int32_t check(IssueList& issues) const override;
  void debug() const override;

 private:
  // One watermark level ("err", "warn" or "std", read from "<level>-cap").
  // True when the module has no such capacity or the rate does not exceed
  // it; false after adding a finding of `type`.
  bool checkCapacity(PlatformEntry& entry, const std::string& level, IssueType type,
                     IssueList& issues) const;

  const BandwidthPick pick;
};

}  // namespace estimate
