// Checker of the "cimdma" module, the DMA path of "cim": the common check
// alone.
#pragma once

#include "checkers/checker_template.h"

namespace estimate {

class CheckerCIMDMA : public CheckerTemplate {
 public:
  CheckerCIMDMA();

  int32_t check(const Request& request, IssueList& issues) const override;
};

}  // namespace estimate
