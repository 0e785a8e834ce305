// Checker of the "pym" module: the common check, then, where the platform
// switches "extra-check" on, an ERROR for every instance with more than one
// online link together with more than one YUV422 link. The two counts are
// taken separately: the YUV422 links need not be the online ones.
#pragma once

#include <cstdint>
#include <map>

#include "checkers/checker_template.h"

namespace estimate {

struct PymInstanceStat {
  int32_t online = 0;                      // links with run mode 0
  std::map<DataType, int32_t> byDataType;  // links of any run mode, per use-case data type
};

class CheckerPYM : public CheckerTemplate {
 public:
  CheckerPYM();

  // Returns the common check's result.
  int32_t check(const Request& request, IssueList& issues) const override;
};

}  // namespace estimate
