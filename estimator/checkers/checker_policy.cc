/*
 * Holds the platform and module a policy judges, plus the shared comparison that turns a figure
 * and a limit into optional TIPS and ERROR findings.
 */
#include "checkers/checker_policy.h"

#include <utility>

#include "checkers/finding_text.h"
#include "checkers/tips_flag.h"
#include "messages/text_helpers.h"

namespace estimate {

CheckerPolicy::CheckerPolicy(std::string platform, std::string module)
    : platform(std::move(platform)), module(std::move(module)) {}

CheckerPolicy::~CheckerPolicy() = default;

// Qualified so the free flag function is called; an unqualified isTips here would name this member
// and recurse.
bool CheckerPolicy::isTips() const { return ::estimate::isTips(); }

bool CheckerPolicy::compareLimit(int32_t id, uint64_t cur, uint64_t max,
                                 const std::string& issueText, IssueList& issues) const {
  if (isTips()) {
    issues.add({TIPS,
                {module + toText(id) + ":" + findingText("cur") + humanize(cur) + findingText(",") +
                 findingText("max") + humanize(max)}});
  }
  if (cur > max) {
    issues.add({ERROR,
                {issueText, findingText("cur-require") + humanize(cur) + " > " +
                                findingText("max") + humanize(max)}});
    return false;
  }
  return true;
}

}  // namespace estimate
