// The common check of every module: reduces a whole request to five figures
// about the module and hands them to the Num, Ids, Chan, Resolution and
// Bandwidth policies, which compare them with the platform's limits:
// - the highest instance id in use;
// - the distinct instance ids in use, ascending;
// - the instance with the most links (a tie keeps the lower id);
// - the resolution of the last use case that exceeded, in width or height,
//   the pick held at its turn, with the id of its first link to the module;
//   every use case of the request takes part, using the module or not;
// - the instance with the highest rate (a tie keeps the lower id), where a
//   use case adds all its rate to the id of its first link to the module.
// With the debug flag set every policy first writes its debug line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "checkers/checker.h"

namespace estimate {

class CheckerTemplate : public Checker {
 public:
  explicit CheckerTemplate(std::string module);

  // Counts pixels per second: width x height x fpsOf. Returns 0.
  int32_t check(const Request& request, IssueList& issues) const override;
  // True when any link of any use case names the module exactly.
  bool applies(const Request& request, IssueList& issues) const override;

  // The ipId of the use case's first link to the module, or 0.
  int32_t instanceIdOf(const UseCase& useCase) const;
  // The frame rate of the use case's first link to the module when positive,
  // else the use case's own frame rate read as a signed 32-bit number.
  int32_t fpsOf(const UseCase& useCase) const;

 protected:
  // What one use case adds to the rate of its instance, modulo 2^64.
  using UseCaseRate = std::function<uint64_t(const UseCase&)>;

  // The whole common check, with the amount each use case adds to its
  // instance's rate left to the caller.
  int32_t runTemplateCheck(const Request& request, IssueList& issues,
                           const UseCaseRate& rateOf) const;

  // width x height x fpsOf, each factor widened with its sign.
  uint64_t pixelRateOf(const UseCase& useCase) const;

  bool names(const ModuleLink& link) const { return link.ipName == module(); }
};

}  // namespace estimate
