/*
 * Binds the "cimdma" name; check forwards to CheckerTemplate and adds nothing.
 */
#include "checkers/checker_cimdma.h"

namespace estimate {

CheckerCIMDMA::CheckerCIMDMA() : CheckerTemplate("cimdma") {}

int32_t CheckerCIMDMA::check(const Request& request, IssueList& issues) const {
  return CheckerTemplate::check(request, issues);
}

}  // namespace estimate
