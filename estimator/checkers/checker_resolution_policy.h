// Compares the width and the height of the picked resolution with the two
// numbers of the module's "max-res" ("<width>x<height>"), width first.
#pragma once

#include <cstdint>
#include <string>

#include "checkers/checker_policy.h"

namespace estimate {

// A use case's resolution with the id of its first link to the module (0 when
// it has none).
struct ResolutionPick {
  int32_t id;
  int32_t width;
  int32_t height;
};

class CheckerResolutionPolicy : public CheckerPolicy {
 public:
  CheckerResolutionPolicy(std::string platform, std::string module, ResolutionPick pick);

  // A limit that "max-res" lacks, or that does not start with a 32-bit
  // decimal number, is not compared.
  int32_t check(IssueList& issues) const override;
  void debug() const override;

 private:
  const ResolutionPick pick;
};

}  // namespace estimate
