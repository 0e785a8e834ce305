// Runs the policies of one module check in their list order. Shares the
// ownership of the policies with whoever else holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "checkers/checker_policy.h"
#include "results/issue.h"

namespace estimate {

class CheckerPolicyList {
 public:
  explicit CheckerPolicyList(std::vector<std::shared_ptr<CheckerPolicy>> policies);

  // Every policy checks, whatever the earlier ones found; returns 0.
  int32_t check(IssueList& issues) const;
  // Every policy writes its debug line, in list order.
  void debug() const;

 private:
  std::vector<std::shared_ptr<CheckerPolicy>> policies;
};

}  // namespace estimate
