/*
 * Tests CheckerISP's run-mode limits across platforms, counts, link order and name spelling,
 * building each request from repeated use cases.
 */
#include "checkers/checker_isp.h"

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

class CheckerISPTest : public testing_support::FlagsClear {};

// count copies of one use case, one stream each.
std::vector<UseCase> repeated(size_t count, const UseCase& item) {
  return std::vector<UseCase>(count, item);
}

// The first list followed by the second, to mix online and offline streams in a chosen order.
std::vector<UseCase> joined(std::vector<UseCase> first, const std::vector<UseCase>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST_F(CheckerISPTest, LimitsOnlineAndOfflineLinksPerInstance) {
  struct Case {
    std::string name;
    std::string platform;
    std::vector<UseCase> useCases;
    Lines expected;
  };
  // One isp link with run mode 0 on the given instance.
  const auto onlineOn = [](int32_t id) {
    return useCase(640, 480, 30, RAW12, {moduleLink("isp", id, 0)});
  };
  // A pym link first, then an isp link with run mode 1, so the one isp link counts as offline.
  const auto offlineOn = [](int32_t id) {
    return useCase(640, 480, 30, RAW12, {moduleLink("pym", 0, 0), moduleLink("isp", id, 1)});
  };
  // Tova does not turn the extra check on, and miralx acts like miral. Five online plus nine
  // offline makes 14 links, above the common limit of 12, so the template finding comes first.
  // Five isp links in one use case count as five. "ISP" does not count as "isp", so four online
  // links stay within the limit.
  const std::vector<Case> cases = {
      {"four online", "miral", repeated(4, onlineOn(0)), {}},
      {"five online", "miral", repeated(5, onlineOn(0)), {"ERROR: isp0 online x5，最大支持是4"}},
      {"no switch on tova", "tova", repeated(5, onlineOn(0)), {}},
      {"switch inherited by miralx",
       "miralx",
       repeated(5, onlineOn(0)),
       {"ERROR: isp0 online x5，最大支持是4"}},
      {"eight offline", "miral", repeated(8, offlineOn(0)), {}},
      {"nine offline", "miral", repeated(9, offlineOn(0)), {"ERROR: isp0 offline x9，最大支持是8"}},
      {"after the common findings, online first",
       "miral",
       joined(repeated(5, onlineOn(0)), repeated(9, offlineOn(0))),
       {"ERROR: 过多通路连接到isp0 | 当前需求14 > 最大12", "ERROR: isp0 online x5，最大支持是4",
        "ERROR: isp0 offline x9，最大支持是8"}},
      {"instances in ascending order",
       "miral",
       joined(repeated(5, onlineOn(1)), repeated(5, onlineOn(0))),
       {"ERROR: isp0 online x5，最大支持是4", "ERROR: isp1 online x5，最大支持是4"}},
      {"every link of one use case counts",
       "miral",
       {useCase(640, 480, 30, RAW12,
                {moduleLink("isp", 0), moduleLink("isp", 0), moduleLink("isp", 0),
                 moduleLink("isp", 0), moduleLink("isp", 0)})},
       {"ERROR: isp0 online x5，最大支持是4"}},
      {"other spellings do not count",
       "miral",
       joined(repeated(4, onlineOn(0)), {useCase(640, 480, 30, RAW12, {moduleLink("ISP", 0)})}),
       {}},
  };
  for (const Case& c : cases) {
    IssueList issues;
    EXPECT_EQ(CheckerISP().check(request(c.platform, c.useCases), issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace estimate
