/*
 * Checks a module's link count: it reads "max-channel" from the platform entry and passes the
 * busiest instance's link count and that limit, both widened, to compareLimit together with the
 * too-many-links text.
 */
#include "checkers/checker_chan_policy.h"

#include <utility>

#include "checkers/finding_text.h"
#include "checkers/widen.h"
#include "messages/text_helpers.h"
#include "platform/json_lookup.h"
#include "platform/platform_entry.h"
#include "messages/standard_streams.h"

namespace estimate {

CheckerChanPolicy::CheckerChanPolicy(std::string platform, std::string module, ChannelPick pick)
    : CheckerPolicy(std::move(platform), std::move(module)), pick(pick) {}

int32_t CheckerChanPolicy::check(IssueList& issues) const {
  const nlohmann::ordered_json maxChannelAttr =
      PlatformEntry::get(platform).attr(module, "max-channel");
  const auto maxChannel = readOnlyLookup(maxChannelAttr, "value").get<int32_t>();
  const std::string issueText = findingText("issue1") + findingText(" ") + module + toText(pick.id);
  // Both figures are widened to match compareLimit's unsigned arguments. compareLimit's result is
  // not used, and check still returns 0.
  compareLimit(pick.id, widen(pick.count), widen(maxChannel), issueText, issues);
  return 0;
}

void CheckerChanPolicy::debug() const {
  writeErrorLine("debug: " + module + std::to_string(pick.id) + " chan max " +
                 std::to_string(pick.count));
}

}  // namespace estimate
