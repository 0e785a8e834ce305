// Checker of the MIPI receiver "mipirx": the common check with the rate
// counted in bits per second (pixels per second x bits per pixel), which the
// bandwidth policy compares with lanes x lane frequency.
#pragma once

#include "checkers/checker_template.h"

namespace estimate {

class CheckerMIPIRx : public CheckerTemplate {
 public:
  CheckerMIPIRx();

  int32_t check(const Request& request, IssueList& issues) const override;
};

}  // namespace estimate
