/*
 * Checks that the highest id fails once it reaches the platform's instance count, and that TIPS
 * precede the error and omit the id. Also checks that the debug line reports maxId + 1 wrapped in
 * 32 bits.
 */
#include "checkers/checker_num_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

class CheckerNumPolicyTest : public testing_support::FlagsClear {};

TEST_F(CheckerNumPolicyTest, HighestIdMustStayBelowTheInstanceCount) {
  struct Case {
    std::string name;
    std::string platform;
    int32_t maxId;
    bool tips;
    Lines expected;
  };
  // miral "cim" has ids [0, 1, 4], so a count of 5; tova "cim" has 1.
  const std::vector<Case> cases = {
      {"highest listed id", "miral", 4, false, {}},
      {"tips show the count without an id", "miral", 4, true, {"TIPS: cim:当前4，最大5"}},
      {"id equal to the count", "tova", 1, false, {"ERROR: 无效cim1 | 当前1 >= 最大1"}},
      {"tips before the error",
       "tova",
       1,
       true,
       {"TIPS: cim:当前1，最大1", "ERROR: 无效cim1 | 当前1 >= 最大1"}},
      {"id 0 on a single instance", "tova", 0, false, {}},
  };
  for (const Case& c : cases) {
    // The flag is set on every case, because it otherwise stays as the previous case left it.
    setTips(c.tips);
    IssueList issues;
    EXPECT_EQ(CheckerNumPolicy(c.platform, "cim", c.maxId).check(issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

TEST_F(CheckerNumPolicyTest, ModuleThePlatformLacksCountsOneInstance) {
  IssueList issues;
  // The expected error shows that a module the platform lacks still counts as one instance, so id
  // 1 fails and only id 0 would pass.
  CheckerNumPolicy("miral", "cimdma", 1).check(issues);
  EXPECT_EQ(lines(issues), (Lines{"ERROR: 无效cimdma1 | 当前1 >= 最大1"}));
}

TEST_F(CheckerNumPolicyTest, DebugLineShowsTheCountNeededWrappingAt32Bits) {
  testing::internal::CaptureStderr();
  CheckerNumPolicy("miral", "cim", 4).debug();
  // 2147483647 + 1 does not fit in int32, and the debug line shows it wrapped to -2147483648.
  CheckerNumPolicy("miral", "cim", 2147483647).debug();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "debug: cim instance max requirement 5\n"
            "debug: cim instance max requirement -2147483648\n");
}

}  // namespace
}  // namespace estimate
