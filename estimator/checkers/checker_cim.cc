/*
 * Binds the "cim" name and hands check straight to CheckerTemplate.
 */
#include "checkers/checker_cim.h"

namespace estimate {

CheckerCIM::CheckerCIM() : CheckerTemplate("cim") {}

int32_t CheckerCIM::check(const Request& request, IssueList& issues) const {
  return CheckerTemplate::check(request, issues);
}

}  // namespace estimate
