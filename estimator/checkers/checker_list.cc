/*
 * Builds the five module checkers once, in a fixed order; check runs them for each request into a
 * new IssueList. For each checker, the platform must have the checker's module and applies must
 * accept the request before check runs.
 */
#include "checkers/checker_list.h"

#include "checkers/checker_cim.h"
#include "checkers/checker_cimdma.h"
#include "checkers/checker_isp.h"
#include "checkers/checker_mipirx.h"
#include "checkers/checker_pym.h"
#include "platform/platform_entry.h"

namespace estimate {

CheckerList::CheckerList()
    : checkers{std::make_shared<CheckerMIPIRx>(), std::make_shared<CheckerCIM>(),
               std::make_shared<CheckerCIMDMA>(), std::make_shared<CheckerISP>(),
               std::make_shared<CheckerPYM>()} {}

IssueList CheckerList::check(const Request& request) const {
  IssueList issues;
  for (const auto& checker : checkers) {
    // The platform entry is looked up again for every checker; a module the platform lacks is
    // skipped before applies is called.
    if (!PlatformEntry::get(request.platform).hasModule(checker->name())) {
      continue;
    }
    if (!checker->applies(request, issues)) {
      continue;
    }
    // A result of 1 ends the whole list; findings already added stay in the result.
    if (checker->check(request, issues) == 1) {
      break;
    }
  }
  return issues;
}

}  // namespace estimate
