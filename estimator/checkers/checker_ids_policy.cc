/*
 * Checks a module's instance ids: it fetches the platform's id list for the module, adds an
 * optional tips line showing both lists, then scans the used ids in order and reports the first
 * one the list lacks.
 */
#include "checkers/checker_ids_policy.h"

#include <algorithm>
#include <utility>

#include "checkers/finding_text.h"
#include "messages/text_helpers.h"
#include "platform/platform_entry.h"
#include "messages/standard_streams.h"

namespace estimate {

CheckerIdsPolicy::CheckerIdsPolicy(std::string platform, std::string module,
                                   std::vector<int32_t> usedIds)
    : CheckerPolicy(std::move(platform), std::move(module)), usedIds(std::move(usedIds)) {}

int32_t CheckerIdsPolicy::check(IssueList& issues) const {
  // When the platform has no ids for the module this list is empty, so the first used id is
  // reported.
  const std::vector<int32_t> allowed = PlatformEntry::get(platform).ids(module);
  if (isTips()) {
    // "mdIds" has no message text, so the key itself shows.
    issues.add({TIPS,
                {module + ":" + findingText("cur") + toString(usedIds) + findingText(",") +
                 findingText("mdIds") + toString(allowed)}});
  }
  // Ids are checked in the order given, ascending, so the lowest missing id is the one reported.
  for (const int32_t id : usedIds) {
    if (std::find(allowed.begin(), allowed.end(), id) == allowed.end()) {
      issues.add({ERROR,
                  {findingText("invalid") + findingText(" ") + module + toText(id),
                   findingText("cur") + toString(usedIds) + findingText("not-belong") +
                       toString(allowed)}});
      // One finding at most per call, though its second part lists every used id.
      break;
    }
  }
  // The result is 0 even after an ERROR.
  return 0;
}

void CheckerIdsPolicy::debug() const {
  writeErrorLine("debug: " + module + " ids:" + toString(usedIds));
}

}  // namespace estimate
