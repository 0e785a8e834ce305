/*
 * Checks the width-then-height comparison against max-res, the order of TIPS and ERROR, humanized
 * large figures, sign-widened negatives and the debug line.
 */
#include "checkers/checker_resolution_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

class CheckerResolutionPolicyTest : public testing_support::FlagsClear {};

TEST_F(CheckerResolutionPolicyTest, WidthThenHeightAgainstMaxRes) {
  // Errors name no instance id, so "too high" with id 1 reads the same as id 0; only TIPS carry
  // the id. -1920 becomes 2^64 - 1920, shown as 18446744073.7095G, and 12000 shows as 12K.
  struct Case {
    std::string name;
    std::string platform;
    std::string module;
    ResolutionPick pick;
    bool tips;
    Lines expected;
  };
  // "max-res": miral isp 4096x2160, tova isp 3840x2160, miral pym 5696x3328.
  const std::vector<Case> cases = {
      {"within", "miral", "isp", {0, 3840, 2160}, false, {}},
      {"within with tips",
       "miral",
       "isp",
       {0, 3840, 2160},
       true,
       {"TIPS: isp0:当前3840，最大4096", "TIPS: isp0:当前2160，最大2160"}},
      {"too wide",
       "tova",
       "isp",
       {0, 4096, 2160},
       false,
       {"ERROR: isp宽度太大 | 当前需求4096 > 最大3840"}},
      {"too high",
       "miral",
       "isp",
       {1, 1920, 4000},
       false,
       {"ERROR: isp高度太大 | 当前需求4000 > 最大2160"}},
      {"both with tips",
       "miral",
       "isp",
       {0, 5000, 3000},
       true,
       {"TIPS: isp0:当前5000，最大4096", "ERROR: isp宽度太大 | 当前需求5000 > 最大4096",
        "TIPS: isp0:当前3000，最大2160", "ERROR: isp高度太大 | 当前需求3000 > 最大2160"}},
      {"large figure humanized",
       "miral",
       "pym",
       {0, 12000, 3000},
       false,
       {"ERROR: pym宽度太大 | 当前需求12K > 最大5696"}},
      {"negative width widened with its sign",
       "miral",
       "isp",
       {0, -1920, 1080},
       false,
       {"ERROR: isp宽度太大 | 当前需求18446744073.7095G > 最大4096"}},
  };
  // In "both with tips", each dimension's TIPS is followed by its own ERROR before the next
  // dimension starts.
  for (const Case& c : cases) {
    // Set on each case, since the flag persists between iterations.
    setTips(c.tips);
    IssueList issues;
    EXPECT_EQ(CheckerResolutionPolicy(c.platform, c.module, c.pick).check(issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

TEST_F(CheckerResolutionPolicyTest, DebugLineShowsThePick) {
  testing::internal::CaptureStderr();
  // The debug line prints the pick itself, width x height, after its id.
  CheckerResolutionPolicy("miral", "isp", {1, 1920, 4000}).debug();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug: isp1 resolution max 1920x4000\n");
}

}  // namespace
}  // namespace estimate
