/*
 * Contrasts compareLimit, where an equal figure passes and the error reads cur-require >, with
 * compareCount, where an equal figure fails with >=. Also checks tips order and a figure that was
 * negative before widening.
 */
#include "checkers/checker_policy.h"

#include <gtest/gtest.h>

#include "checkers/checker_chan_policy.h"
#include "checkers/checker_num_policy.h"
#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

// One policy of each comparison kind with a shared IssueList; the picks given to the constructors
// play no part in the compare calls.
class CompareTest : public testing_support::FlagsClear {
 protected:
  // compareLimit belongs to every policy; any concrete one carries it.
  const CheckerChanPolicy limitPolicy{"miral", "cim", {0, 0}};
  const CheckerNumPolicy countPolicy{"miral", "cim", 0};
  IssueList issues;
};

TEST_F(CompareTest, EqualFigurePassesLimitButFailsCount) {
  EXPECT_TRUE(limitPolicy.compareLimit(0, 5, 5, "too many", issues));
  EXPECT_TRUE(issues.empty());

  EXPECT_FALSE(countPolicy.compareCount(-1, 5, 5, "invalid", issues));
  EXPECT_EQ(lines(issues), (Lines{"ERROR: invalid | 当前5 >= 最大5"}));
}

TEST_F(CompareTest, FigureAboveLimitAddsErrorWithIssueTextFirst) {
  EXPECT_FALSE(limitPolicy.compareLimit(0, 6, 5, "too many", issues));
  // 4 < 5 passes compareCount and adds nothing, so the only line is the limit error.
  EXPECT_TRUE(countPolicy.compareCount(-1, 4, 5, "invalid", issues));
  EXPECT_EQ(lines(issues), (Lines{"ERROR: too many | 当前需求6 > 最大5"}));
}

TEST_F(CompareTest, TipsComeBeforeTheErrorAndCarryTheIdExceptMinusOneInCount) {
  setTips(true);
  limitPolicy.compareLimit(0, 6, 5, "too many", issues);
  countPolicy.compareCount(-1, 4, 5, "invalid", issues);
  // Only compareCount drops the id, and only for -1; id 3 still appears as cim3.
  countPolicy.compareCount(3, 4, 5, "invalid", issues);
  EXPECT_EQ(lines(issues), (Lines{
                               "TIPS: cim0:当前6，最大5",
                               "ERROR: too many | 当前需求6 > 最大5",
                               "TIPS: cim:当前4，最大5",
                               "TIPS: cim3:当前4，最大5",
                           }));
}

TEST_F(CompareTest, NegativeFigureWidenedWithSignExceedsEveryNonNegativeLimit) {
  // 2^64 - 1, which is -1 widened with its sign; it exceeds any limit taken from a non-negative
  // 32-bit value.
  const uint64_t minusOne = 18446744073709551615u;
  EXPECT_FALSE(limitPolicy.compareLimit(0, minusOne, 2147483647, "too many", issues));
  EXPECT_FALSE(countPolicy.compareCount(-1, minusOne, 2147483647, "invalid", issues));
  EXPECT_EQ(lines(issues), (Lines{
                               "ERROR: too many | 当前需求18446744073.7096G > 最大2.147483647G",
                               "ERROR: invalid | 当前18446744073.7096G >= 最大2.147483647G",
                           }));
}

}  // namespace
}  // namespace estimate
