/*
 * Checks that a request's highest instance id of a module stays below the platform's instance
 * count. It reports through compareCount, which differs from compareLimit in failing on equal
 * figures.
 */
#include "checkers/checker_num_policy.h"

#include <utility>

#include "checkers/finding_text.h"
#include "checkers/widen.h"
#include "messages/text_helpers.h"
#include "platform/platform_entry.h"
#include "messages/standard_streams.h"

namespace estimate {

CheckerNumPolicy::CheckerNumPolicy(std::string platform, std::string module, int32_t maxId)
    : CheckerPolicy(std::move(platform), std::move(module)), maxId(maxId) {}

bool CheckerNumPolicy::compareCount(int32_t id, uint64_t cur, uint64_t max,
                                    const std::string& issueText, IssueList& issues) const {
  if (isTips()) {
    // An id of -1 marks a comparison not tied to one instance, so the TIPS text shows the bare
    // module name.
    const std::string idText = id == -1 ? std::string() : toText(id);
    issues.add({TIPS,
                {module + idText + ":" + findingText("cur") + humanize(cur) + findingText(",") +
                 findingText("max") + humanize(max)}});
  }
  if (cur >= max) {
    issues.add({ERROR,
                {issueText, findingText("cur") + humanize(cur) + " >= " + findingText("max") +
                                humanize(max)}});
    return false;
  }
  return true;
}

int32_t CheckerNumPolicy::check(IssueList& issues) const {
  // The id is the current figure and the count is the limit, so ids 0..count-1 pass. maxId 1
  // against tova's single cim instance fails as 1 >= 1.
  const auto count = static_cast<int32_t>(PlatformEntry::get(platform).num(module));
  const std::string issueText = findingText("invalid") + findingText(" ") + module + toText(maxId);
  compareCount(-1, widen(maxId), widen(count), issueText, issues);
  // The outcome reaches the caller only through issues.
  return 0;
}

void CheckerNumPolicy::debug() const {
  // The count a request needs is one above its highest id; the sum wraps like
  // the 32-bit figure it is.
  const auto required = static_cast<int32_t>(static_cast<uint32_t>(maxId) + 1u);
  writeErrorLine("debug: " + module + " instance max requirement " + std::to_string(required));
}

}  // namespace estimate
