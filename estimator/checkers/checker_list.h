// The module checkers of one estimate request, always run in the order
// MIPIRx, CIM, CIMDMA, ISP, PYM. A checker runs only when the request's
// platform has its module and the request uses it.
#pragma once

#include <memory>
#include <vector>

#include "checkers/checker.h"
#include "results/issue.h"
#include "usecase/request.h"

namespace estimate {

class CheckerList {
 public:
  CheckerList();

  // Every finding of the request, in the order the checkers added them.
  IssueList check(const Request& request) const;

 private:
  std::vector<std::shared_ptr<Checker>> checkers;
};

}  // namespace estimate
