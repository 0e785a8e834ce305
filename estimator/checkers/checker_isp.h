// Checker of the image signal processor "isp": the common check, then, where
// the platform switches "extra-check" on, an ERROR for every instance with
// more than 4 online or more than 8 offline links (online first).
#pragma once

#include <cstdint>

#include "checkers/checker_template.h"

namespace estimate {

struct IspRunModeCount {
  int32_t online = 0;   // links with run mode 0
  int32_t offline = 0;  // links with any other run mode
};

class CheckerISP : public CheckerTemplate {
 public:
  CheckerISP();

  // Returns the common check's result.
  int32_t check(const Request& request, IssueList& issues) const override;
};

}  // namespace estimate
