/*
 * Table-driven checks of when the pym checker reports too many online links alongside YUV422
 * links, across run modes, data types, platforms, instance ids and module spelling.
 */
#include "checkers/checker_pym.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;
using testing_support::moduleLink;
using testing_support::request;
using testing_support::useCase;

class CheckerPYMTest : public testing_support::FlagsClear {};

TEST_F(CheckerPYMTest, LimitsOnlineLinksTogetherWithYuvLinksPerInstance) {
  struct Case {
    std::string name;
    std::string platform;
    std::vector<UseCase> useCases;
    Lines expected;
  };
  // The third argument is 0 here and 1 in offline, matching the run mode 0 that the checker counts
  // as online.
  const auto online = [](DataType dt, int32_t id = 0) {
    return useCase(1920, 1080, 30, dt, {moduleLink("pym", id, 0)});
  };
  // Offline use cases link isp first and pym with mode 1, so they add to the YUV422 count without
  // adding online links.
  const auto offline = [](DataType dt) {
    return useCase(1920, 1080, 30, dt, {moduleLink("isp", 0, 0), moduleLink("pym", 0, 1)});
  };
  // Both counts must exceed 1 on the same instance, and the message carries the online count. Tova
  // has no extra check, and only the exact name pym matches.
  const std::vector<Case> cases = {
      {"two online YUV422",
       "miral",
       {online(YUV422), online(YUV422)},
       {"ERROR: pym0不支持2路YUV online同时接入"}},
      {"online and YUV422 counted apart",
       "miral",
       {online(RAW12), online(RAW12), offline(YUV422), offline(YUV422)},
       {"ERROR: pym0不支持2路YUV online同时接入"}},
      {"the count is of every online link",
       "miral",
       {online(RAW12), online(RAW12), online(RAW12), offline(YUV422), offline(YUV422)},
       {"ERROR: pym0不支持3路YUV online同时接入"}},
      {"one YUV422 among three online",
       "miral",
       {online(RAW12), online(RAW12), online(YUV422)},
       {}},
      {"two YUV422, one online", "miral", {online(YUV422), offline(YUV422)}, {}},
      {"two online RAW12", "miral", {online(RAW12), online(RAW12)}, {}},
      {"no switch on tova", "tova", {online(YUV422), online(YUV422)}, {}},
      {"instances in ascending order",
       "miral",
       {online(YUV422, 4), online(YUV422, 4), online(YUV422, 1), online(YUV422, 1)},
       {"ERROR: pym1不支持2路YUV online同时接入", "ERROR: pym4不支持2路YUV online同时接入"}},
      {"other spellings do not count",
       "miral",
       {useCase(1920, 1080, 30, YUV422, {moduleLink("Pym", 0)}),
        useCase(1920, 1080, 30, YUV422, {moduleLink("Pym", 0)})},
       {}},
  };
  // Every case expects 0, since the common check's result is untouched by the extra findings.
  for (const Case& c : cases) {
    IssueList issues;
    EXPECT_EQ(CheckerPYM().check(request(c.platform, c.useCases), issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace estimate
