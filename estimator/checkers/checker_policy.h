// A policy compares one figure that a module checker gathered over a whole
// request with one limit of the request's platform and appends its findings
// to the request's IssueList. Policies live for one check and never change.
#pragma once

#include <cstdint>
#include <string>

#include "results/issue.h"

namespace estimate {

class CheckerPolicy {
 public:
  CheckerPolicy(std::string platform, std::string module);
  virtual ~CheckerPolicy();

  // Appends the policy's findings; always returns 0.
  virtual int32_t check(IssueList& issues) const = 0;
  // Writes one line beginning "debug: " on standard error.
  virtual void debug() const = 0;

  bool isTips() const;

  // With tips on, first adds a TIPS finding "<module><id>:cur<cur>,max<max>".
  // Adds an ERROR (`issueText`, "cur-require<cur> > max<max>") and returns
  // false when `cur` is strictly above `max`; an equal figure passes.
  // Callers widen signed 32-bit figures with their sign, so a negative one
  // compares above every figure that was not negative.
  bool compareLimit(int32_t id, uint64_t cur, uint64_t max, const std::string& issueText,
                    IssueList& issues) const;

 protected:
  const std::string platform;
  const std::string module;
};

}  // namespace estimate
