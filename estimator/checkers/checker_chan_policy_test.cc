/*
 * Tests CheckerChanPolicy on miral "cim" at and just above its limit, with tips on and off, and
 * checks the exact debug line.
 */
#include "checkers/checker_chan_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

class CheckerChanPolicyTest : public testing_support::FlagsClear {};

// Four links against a limit of 4 pass, leaving only the tips line when tips are on. Five fail,
// and with tips on the tips line comes before the ERROR.
TEST_F(CheckerChanPolicyTest, LinksUpToMaxChannelPass) {
  struct Case {
    std::string name;
    ChannelPick pick;
    bool tips;
    Lines expected;
  };
  // miral "cim" has "max-channel" 4.
  const std::vector<Case> cases = {
      {"at the limit", {0, 4}, false, {}},
      {"at the limit with tips", {0, 4}, true, {"TIPS: cim0:当前4，最大4"}},
      {"one above", {1, 5}, false, {"ERROR: 过多通路连接到cim1 | 当前需求5 > 最大4"}},
      {"one above with tips",
       {1, 5},
       true,
       {"TIPS: cim1:当前5，最大4", "ERROR: 过多通路连接到cim1 | 当前需求5 > 最大4"}},
  };
  for (const Case& c : cases) {
    setTips(c.tips);
    IssueList issues;
    EXPECT_EQ(CheckerChanPolicy("miral", "cim", c.pick).check(issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

TEST_F(CheckerChanPolicyTest, DebugLineRunsModuleAndIdTogether) {
  testing::internal::CaptureStderr();
  // The debug line puts module and id together with no separator, as in "cim1".
  CheckerChanPolicy("miral", "cim", {1, 5}).debug();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug: cim1 chan max 5\n");
}

}  // namespace
}  // namespace estimate
