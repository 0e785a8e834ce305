// Compares the highest instance id in use with the module's instance count
// on the platform: an id must stay below the count.
#pragma once

#include <cstdint>
#include <string>

#include "checkers/checker_policy.h"

namespace estimate {

class CheckerNumPolicy : public CheckerPolicy {
 public:
  // `maxId`: the highest instance id among the module's links, or 0.
  CheckerNumPolicy(std::string platform, std::string module, int32_t maxId);

  int32_t check(IssueList& issues) const override;
  void debug() const override;

  // As compareLimit, except that an id of -1 is left out of the TIPS text, an
  // equal figure fails, and the ERROR reads "cur<cur> >= max<max>".
  bool compareCount(int32_t id, uint64_t cur, uint64_t max, const std::string& issueText,
                    IssueList& issues) const;

 private:
  const int32_t maxId;
};

}  // namespace estimate
