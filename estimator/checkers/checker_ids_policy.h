// Compares the instance ids in use with the ids the platform gives the
// module; reports the first id in use that the platform does not list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checkers/checker_policy.h"

namespace estimate {

class CheckerIdsPolicy : public CheckerPolicy {
 public:
  // `usedIds`: the distinct ids of the module's links, ascending.
  CheckerIdsPolicy(std::string platform, std::string module, std::vector<int32_t> usedIds);

  int32_t check(IssueList& issues) const override;
  void debug() const override;

 private:
  const std::vector<int32_t> usedIds;
};

}  // namespace estimate
