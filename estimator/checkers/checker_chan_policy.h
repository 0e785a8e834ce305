// Compares the number of links on the module's busiest instance with the
// module's "max-channel"; as many links as the limit allows pass.
#pragma once

#include <cstdint>
#include <string>

#include "checkers/checker_policy.h"

namespace estimate {

// The instance with the most links; a tie keeps the lower id.
struct ChannelPick {
  int32_t id;
  int32_t count;
};

class CheckerChanPolicy : public CheckerPolicy {
 public:
  CheckerChanPolicy(std::string platform, std::string module, ChannelPick pick);

  int32_t check(IssueList& issues) const override;
  void debug() const override;

 private:
  const ChannelPick pick;
};

}  // namespace estimate
