/*
 * Adds to the common pym check a per-instance limit on online links coexisting with YUV422 links.
 * The limit applies only when the platform enables the extra check, and the extra findings never
 * change the returned result.
 */
#include "checkers/checker_pym.h"

#include "checkers/extra_check.h"
#include "checkers/finding_text.h"
#include "messages/text_helpers.h"

namespace estimate {
namespace {

// The limit belongs to the hardware, not to the platform database.
constexpr int32_t kMaxYuvOnline = 1;

}  // namespace

CheckerPYM::CheckerPYM() : CheckerTemplate("pym") {}

int32_t CheckerPYM::check(const Request& request, IssueList& issues) const {
  const int32_t result = CheckerTemplate::check(request, issues);
  if (!isExtraCheckOn(request.platform, module())) {
    return result;
  }

  // Ordered by id, so the errors come out in ascending instance order.
  std::map<int32_t, PymInstanceStat> statPerId;
  for (const UseCase& useCase : request.items()) {
    for (const ModuleLink& link : useCase.linkInfo.links) {
      if (names(link)) {
        PymInstanceStat& stat = statPerId[link.ipId];
        if (link.runMode == 0) {
          ++stat.online;
        }
        // Counted per link, so a use case with two pym links adds two to its data type.
        ++stat.byDataType[useCase.dt];
      }
    }
  }

  for (const auto& [id, stat] : statPerId) {
    const auto yuv = stat.byDataType.find(YUV422);
    if (stat.online > kMaxYuvOnline && yuv != stat.byDataType.end() &&
        yuv->second > kMaxYuvOnline) {
      // The reported number is the online count, not the YUV422 count.
      issues.add({ERROR,
                  {module() + toText(id) + findingText(" ") +
                   stringFormat(findingText("issue5"), stat.online)}});
    }
  }
  return result;
}

}  // namespace estimate
