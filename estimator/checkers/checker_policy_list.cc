/*
 * Holds shared policies and forwards check and debug to each in vector order; check discards every
 * policy's return value.
 */
#include "checkers/checker_policy_list.h"

#include <utility>

namespace estimate {

CheckerPolicyList::CheckerPolicyList(std::vector<std::shared_ptr<CheckerPolicy>> policies)
    : policies(std::move(policies)) {}

int32_t CheckerPolicyList::check(IssueList& issues) const {
  for (const auto& policy : policies) {
    policy->check(issues);
  }
  return 0;
}

void CheckerPolicyList::debug() const {
  for (const auto& policy : policies) {
    policy->debug();
  }
}

}  // namespace estimate
