/*
 * Tests CheckerIdsPolicy on miral "cim" and "cimdma": which id gets reported, where the tips line
 * falls, and how empty lists print.
 */
#include "checkers/checker_ids_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

class CheckerIdsPolicyTest : public testing_support::FlagsClear {};

// With {0, 2, 3} against [0, 1, 4], only 2 is reported, though 3 is missing too. An empty vector
// prints as nothing: the empty-list case ends right after its last word, and the nothing-in-use
// tips line has no text after its first word.
TEST_F(CheckerIdsPolicyTest, ReportsOnlyTheFirstIdThePlatformDoesNotList) {
  struct Case {
    std::string name;
    std::string module;
    std::vector<int32_t> usedIds;
    bool tips;
    Lines expected;
  };
  // On miral "cim" lists [0, 1, 4]; "cimdma" is no module of miral, so its
  // list is empty.
  const std::vector<Case> cases = {
      {"all listed", "cim", {0, 1, 4}, false, {}},
      {"gap in the list", "cim", {3}, false, {"ERROR: 无效cim3 | 当前[3]不属于[0, 1, 4]"}},
      {"first missing id only",
       "cim",
       {0, 2, 3},
       false,
       {"ERROR: 无效cim2 | 当前[0, 2, 3]不属于[0, 1, 4]"}},
      {"tips without an id come first",
       "cim",
       {3},
       true,
       {"TIPS: cim:当前[3]，mdIds[0, 1, 4]", "ERROR: 无效cim3 | 当前[3]不属于[0, 1, 4]"}},
      {"empty list prints as nothing",
       "cimdma",
       {0},
       false,
       {"ERROR: 无效cimdma0 | 当前[0]不属于"}},
      {"nothing in use", "cim", {}, true, {"TIPS: cim:当前，mdIds[0, 1, 4]"}},
  };
  for (const Case& c : cases) {
    setTips(c.tips);
    IssueList issues;
    EXPECT_EQ(CheckerIdsPolicy("miral", c.module, c.usedIds).check(issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

TEST_F(CheckerIdsPolicyTest, DebugLineListsTheIdsInUse) {
  testing::internal::CaptureStderr();
  CheckerIdsPolicy("miral", "cim", {0, 1, 4}).debug();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug: cim ids:[0, 1, 4]\n");
}

}  // namespace
}  // namespace estimate
