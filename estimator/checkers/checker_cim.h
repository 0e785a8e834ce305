// Checker of the "cim" module: the common check alone.
#pragma once

#include "checkers/checker_template.h"

namespace estimate {

class CheckerCIM : public CheckerTemplate {
 public:
  CheckerCIM();

  int32_t check(const Request& request, IssueList& issues) const override;
};

}  // namespace estimate
