/*
 * Runs the common template check, then, when the extra check is on for this platform and module,
 * adds per-instance run-mode limits. Every matching link of every use case is counted by instance
 * id into online or offline. Each count above its fixed hardware limit adds one ERROR.
 */
#include "checkers/checker_isp.h"

#include <map>
#include <string>

#include "checkers/extra_check.h"
#include "checkers/finding_text.h"
#include "messages/text_helpers.h"

namespace estimate {
namespace {

// The limits belong to the hardware, not to the platform database.
constexpr int32_t kMaxOnline = 4;
constexpr int32_t kMaxOffline = 8;

}  // namespace

CheckerISP::CheckerISP() : CheckerTemplate("isp") {}

int32_t CheckerISP::check(const Request& request, IssueList& issues) const {
  const int32_t result = CheckerTemplate::check(request, issues);
  if (!isExtraCheckOn(request.platform, module())) {
    return result;
  }

  // std::map keeps ids ascending, so isp0's findings come before isp1's whatever the order of the
  // links.
  std::map<int32_t, IspRunModeCount> countPerId;
  for (const UseCase& useCase : request.items()) {
    for (const ModuleLink& link : useCase.linkInfo.links) {
      if (names(link)) {
        IspRunModeCount& count = countPerId[link.ipId];
        // Run mode 0 counts as online; every other value counts as offline.
        if (link.runMode == 0) {
          ++count.online;
        } else {
          ++count.offline;
        }
      }
    }
  }

  // The mode text carries its own leading space, so the lambda joins it directly to the separator.
  const auto overLimit = [&](int32_t id, const char* mode, int32_t count, int32_t limit) {
    issues.add({ERROR,
                {module() + toText(id) + findingText(" ") + mode + toText(count) +
                 findingText(",") + stringFormat(findingText("issue6"), limit)}});
  };
  // For each id the online finding comes before the offline one.
  for (const auto& [id, count] : countPerId) {
    if (count.online > kMaxOnline) {
      overLimit(id, " online x", count.online, kMaxOnline);
    }
    if (count.offline > kMaxOffline) {
      overLimit(id, " offline x", count.offline, kMaxOffline);
    }
  }
  // The extra findings leave the common check's result unchanged.
  return result;
}

}  // namespace estimate
