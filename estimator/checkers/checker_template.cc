/*
 * Implements the check shared by module checkers. One pass over the use cases gathers, for links
 * naming this module, the highest id, links per id, the largest resolution and a rate per id. Five
 * policies then judge these figures, debug lines first. Subclasses change only the per-use-case
 * rate handed to runTemplateCheck.
 */
#include "checkers/checker_template.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "checkers/checker_bandwidth_policy.h"
#include "checkers/checker_chan_policy.h"
#include "checkers/checker_ids_policy.h"
#include "checkers/checker_num_policy.h"
#include "checkers/checker_policy_list.h"
#include "checkers/checker_resolution_policy.h"
#include "checkers/debug_flag.h"
#include "checkers/widen.h"

namespace estimate {

CheckerTemplate::CheckerTemplate(std::string module) : Checker(std::move(module)) {}

int32_t CheckerTemplate::check(const Request& request, IssueList& issues) const {
  return runTemplateCheck(request, issues,
                          [this](const UseCase& useCase) { return pixelRateOf(useCase); });
}

bool CheckerTemplate::applies(const Request& request, IssueList& /*issues*/) const {
  for (const UseCase& useCase : request.items()) {
    for (const ModuleLink& link : useCase.linkInfo.links) {
      if (names(link)) {
        return true;
      }
    }
  }
  return false;
}

int32_t CheckerTemplate::instanceIdOf(const UseCase& useCase) const {
  for (const ModuleLink& link : useCase.linkInfo.links) {
    if (names(link)) {
      return link.ipId;
    }
  }
  return 0;
}

int32_t CheckerTemplate::fpsOf(const UseCase& useCase) const {
  for (const ModuleLink& link : useCase.linkInfo.links) {
    if (names(link)) {
      // Only the first link naming the module is consulted; a zero or negative fps there falls
      // back to the use case's fps.
      if (link.fps > 0) {
        return link.fps;
      }
      break;
    }
  }
  return static_cast<int32_t>(useCase.fps);
}

uint64_t CheckerTemplate::pixelRateOf(const UseCase& useCase) const {
  // Each factor is widened before multiplying, so 3840x2160x60 cannot overflow 32 bits, and a
  // negative factor wraps within uint64.
  return widen(useCase.res.w) * widen(useCase.res.h) * widen(fpsOf(useCase));
}

int32_t CheckerTemplate::runTemplateCheck(const Request& request, IssueList& issues,
                                          const UseCaseRate& rateOf) const {
  // Starting at 0 means negative ids never raise maxId.
  int32_t maxId = 0;
  std::map<int32_t, int32_t> linksPerId;
  std::map<int32_t, uint64_t> ratePerId;
  ResolutionPick resolutionPick{0, 0, 0};

  for (const UseCase& useCase : request.items()) {
    bool usesModule = false;
    for (const ModuleLink& link : useCase.linkInfo.links) {
      if (names(link)) {
        usesModule = true;
        if (link.ipId > maxId) {
          maxId = link.ipId;
        }
        ++linksPerId[link.ipId];
      }
    }
    const int32_t id = instanceIdOf(useCase);
    // Every use case competes, linked or not, and a larger width or a larger height replaces the
    // pick. For example, 3840x2160 followed by 1920x4000 leaves 1920x4000.
    if (useCase.res.w > resolutionPick.width || useCase.res.h > resolutionPick.height) {
      resolutionPick = {id, useCase.res.w, useCase.res.h};
    }
    if (usesModule) {
      // The whole rate goes to the first linked id, once per use case, however many links that use
      // case has to the module.
      ratePerId[id] += rateOf(useCase);
    }
  }

  std::vector<int32_t> usedIds;
  ChannelPick channelPick{0, 0};
  for (const auto& [id, count] : linksPerId) {
    usedIds.push_back(id);
    // Strict > over ascending ids keeps the lowest id on ties; usedIds comes out ascending as
    // well.
    if (count > channelPick.count) {
      channelPick = {id, count};
    }
  }

  BandwidthPick bandwidthPick{0, 0};
  for (const auto& [id, rate] : ratePerId) {
    // A zero rate never wins, which leaves {0, 0} when no instance carries rate.
    if (rate > bandwidthPick.rate) {
      bandwidthPick = {id, rate};
    }
  }

  const std::string& platform = request.platform;
  const CheckerPolicyList policies({
      std::make_shared<CheckerNumPolicy>(platform, module(), maxId),
      std::make_shared<CheckerIdsPolicy>(platform, module(), usedIds),
      std::make_shared<CheckerChanPolicy>(platform, module(), channelPick),
      std::make_shared<CheckerResolutionPolicy>(platform, module(), resolutionPick),
      std::make_shared<CheckerBandwidthPolicy>(platform, module(), bandwidthPick),
  });
  // Debug lines are written before any finding is added.
  if (isDebug()) {
    policies.debug();
  }
  return policies.check(issues);
}

}  // namespace estimate
