/*
 * Tests CheckerTemplate by what it reports. The fixture turns on the debug flag and captures
 * standard error, so the five figures the check hands to the policies can be read from their debug
 * lines and compared as text. Other tests run the check where every policy fails, run it with the
 * flag clear, and call applies, instanceIdOf and fpsOf directly. The FlagsClear base resets both
 * process-wide flags around each test, so the debug switch set inside figuresOf never reaches the
 * next test.
 */
#include "checkers/checker_template.h"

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

class CheckerTemplateTest : public testing_support::FlagsClear {
 protected:
  // The five figures handed to the policies, as their debug lines show them.
  static std::string figuresOf(const std::string& module, const std::vector<UseCase>& useCases) {
    // The flag must be on before check runs, because the policies write their debug lines while
    // checking; FlagsClear clears it again when the test ends.
    setDebug(true);
    IssueList issues;
    testing::internal::CaptureStderr();
    CheckerTemplate(module).check(request("miral", useCases), issues);
    return testing::internal::GetCapturedStderr();
  }
};

// The instance figure shows as the highest id plus one: id 2 gives 3, id 4 gives 5, and a lone id
// -1 gives 1, the same as id 0. A chan tie, as with links isp1 then isp0, keeps the lower id 0,
// while the whole rate goes to id 1 from the first link.
TEST_F(CheckerTemplateTest, ReducesTheRequestToFiveFigures) {
  struct Case {
    std::string name;
    std::string module;
    std::vector<UseCase> useCases;
    std::string figures;
  };
  // Rate 3840 x 2160 x 30 = 248832000 on instance 0; of its four links only the "isp" one matters
  // to an isp check.
  const UseCase uhdOnZero = useCase(
      3840, 2160, 30, RAW12,
      {moduleLink("mipirx", 0), moduleLink("cim", 0), moduleLink("isp", 0), moduleLink("pym", 0)});
  // Rate 1920 x 4000 x 30 = 230400000 on instance 1, below uhdOnZero's, so the bandwidth pick
  // stays on isp0 in either order, while its height 4000 exceeds 2160.
  const UseCase tallOnOne = useCase(
      1920, 4000, 30, RAW12, {moduleLink("mipirx", 1), moduleLink("cim", 1), moduleLink("isp", 1)});
  // In the first case 3840x2160 takes the resolution pick, then height 4000 > 2160 hands it to
  // 1920x4000 on id 1; reversed, width 3840 > 1920 hands it to 3840x2160. In the three-use-case
  // row the pick goes 3000x1000, 2000x2000 by height, then 2500x1500 by width, and isp0's rate
  // 90000000 + 112500000 = 202500000 beats isp1's 120000000. The wrapped bandwidths are 2^64 -
  // 62208000 for width -1920 and 2^64 - 2073600 for a frame rate of 4294967295 read as -1.
  const std::vector<Case> cases = {
      {"pick follows the last use case that exceeded",
       "isp",
       {uhdOnZero, tallOnOne},
       "debug: isp instance max requirement 2\n"
       "debug: isp ids:[0, 1]\n"
       "debug: isp0 chan max 1\n"
       "debug: isp1 resolution max 1920x4000\n"
       "debug: isp0 bandwidth requirement 248832000\n"},
      {"opposite order keeps the first resolution",
       "isp",
       {tallOnOne, uhdOnZero},
       "debug: isp instance max requirement 2\n"
       "debug: isp ids:[0, 1]\n"
       "debug: isp0 chan max 1\n"
       "debug: isp0 resolution max 3840x2160\n"
       "debug: isp0 bandwidth requirement 248832000\n"},
      {"resolution counts use cases without the module",
       "isp",
       {useCase(1920, 1080, 30, RAW12,
                {moduleLink("mipirx", 0), moduleLink("cim", 0), moduleLink("isp", 0)}),
        useCase(4096, 3000, 30, RAW12, {moduleLink("mipirx", 1), moduleLink("cim", 1)})},
       "debug: isp instance max requirement 1\n"
       "debug: isp ids:[0]\n"
       "debug: isp0 chan max 1\n"
       "debug: isp0 resolution max 4096x3000\n"
       "debug: isp0 bandwidth requirement 62208000\n"},
      {"width and height come from one use case",
       "isp",
       {useCase(3000, 1000, 30, RAW12, {moduleLink("isp", 0)}),
        useCase(2000, 2000, 30, RAW12, {moduleLink("isp", 1)}),
        useCase(2500, 1500, 30, RAW12, {moduleLink("isp", 0)})},
       "debug: isp instance max requirement 2\n"
       "debug: isp ids:[0, 1]\n"
       "debug: isp0 chan max 2\n"
       "debug: isp0 resolution max 2500x1500\n"
       "debug: isp0 bandwidth requirement 202500000\n"},
      {"copies add links and rate",
       "isp",
       {useCase(3840, 2160, 30, RAW12, {moduleLink("isp", 0)}),
        useCase(3840, 2160, 30, RAW12, {moduleLink("isp", 0)})},
       "debug: isp instance max requirement 1\n"
       "debug: isp ids:[0]\n"
       "debug: isp0 chan max 2\n"
       "debug: isp0 resolution max 3840x2160\n"
       "debug: isp0 bandwidth requirement 497664000\n"},
      {"all rate goes to the first link's id",
       "isp",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("isp", 1), moduleLink("isp", 0)})},
       "debug: isp instance max requirement 2\n"
       "debug: isp ids:[0, 1]\n"
       "debug: isp0 chan max 1\n"
       "debug: isp1 resolution max 1920x1080\n"
       "debug: isp1 bandwidth requirement 62208000\n"},
      {"link frame rate wins",
       "isp",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("isp", 2, 0, 60)})},
       "debug: isp instance max requirement 3\n"
       "debug: isp ids:[2]\n"
       "debug: isp2 chan max 1\n"
       "debug: isp2 resolution max 1920x1080\n"
       "debug: isp2 bandwidth requirement 124416000\n"},
      {"only the first link's frame rate is consulted",
       "isp",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("isp", 2, 0, 0), moduleLink("isp", 2, 1, 60)})},
       "debug: isp instance max requirement 3\n"
       "debug: isp ids:[2]\n"
       "debug: isp2 chan max 2\n"
       "debug: isp2 resolution max 1920x1080\n"
       "debug: isp2 bandwidth requirement 62208000\n"},
      {"zero rate leaves the bandwidth pick at its start",
       "cim",
       {useCase(1920, 1080, 0, RAW12, {moduleLink("cim", 4)})},
       "debug: cim instance max requirement 5\n"
       "debug: cim ids:[4]\n"
       "debug: cim4 chan max 1\n"
       "debug: cim4 resolution max 1920x1080\n"
       "debug: cim0 bandwidth requirement 0\n"},
      {"negative width wraps the rate",
       "cim",
       {useCase(-1920, 1080, 30, RAW12, {moduleLink("cim", 0)})},
       "debug: cim instance max requirement 1\n"
       "debug: cim ids:[0]\n"
       "debug: cim0 chan max 1\n"
       "debug: cim0 resolution max -1920x1080\n"
       "debug: cim0 bandwidth requirement 18446744073647343616\n"},
      {"frame rate above 2^31 counts as negative",
       "cim",
       {useCase(1920, 1080, 4294967295u, RAW12, {moduleLink("cim", 0)})},
       "debug: cim instance max requirement 1\n"
       "debug: cim ids:[0]\n"
       "debug: cim0 chan max 1\n"
       "debug: cim0 resolution max 1920x1080\n"
       "debug: cim0 bandwidth requirement 18446744073707478016\n"},
      {"negative ids never raise the highest id",
       "isp",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("isp", -1)})},
       "debug: isp instance max requirement 1\n"
       "debug: isp ids:[-1]\n"
       "debug: isp-1 chan max 1\n"
       "debug: isp-1 resolution max 1920x1080\n"
       "debug: isp-1 bandwidth requirement 62208000\n"},
  };
  // Where no use case has a positive rate, as with frame rate 0 on cim4, the bandwidth line still
  // names cim0 with 0, the pick's starting instance.
  for (const Case& c : cases) {
    EXPECT_EQ(figuresOf(c.module, c.useCases), c.figures) << c.name;
  }
}

// Nine equal use cases on cim1 trip all five policies on the "tova" limits: id 1 is not below one
// instance, 9 links exceed 8 channels, width 5000 exceeds 4096, and 9 x 5000 x 1000 x 30 =
// 1350000000 shows as 1.35G over 650M. The findings come in Num, Ids, Chan, Resolution, Bandwidth
// order.
TEST_F(CheckerTemplateTest, AllFivePoliciesReportInOrder) {
  // tova "cim": one instance (id 0), 8 channels, 4096x4096, 650M.
  std::vector<UseCase> useCases(9, useCase(5000, 1000, 30, RAW12, {moduleLink("cim", 1)}));
  IssueList issues;
  // check returns 0 even with five errors; the outcome lives only in the issue list.
  EXPECT_EQ(CheckerTemplate("cim").check(request("tova", useCases), issues), 0);
  EXPECT_EQ(lines(issues), (Lines{
                               "ERROR: 无效cim1 | 当前1 >= 最大1",
                               "ERROR: 无效cim1 | 当前[1]不属于[0]",
                               "ERROR: 过多通路连接到cim1 | 当前需求9 > 最大8",
                               "ERROR: cim宽度太大 | 当前需求5000 > 最大4096",
                               "ERROR: cim1带宽不够 | 当前需求1.35G > 最大650M",
                           }));
}

// With the flag clear no policy writes to standard error, and one 1080p30 use case on cim0 raises
// no finding on "miral".
TEST_F(CheckerTemplateTest, WritesNoDebugLinesWithTheFlagClear) {
  IssueList issues;
  testing::internal::CaptureStderr();
  CheckerTemplate("cim").check(
      request("miral", {useCase(1920, 1080, 30, RAW12, {moduleLink("cim", 0)})}), issues);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(issues.empty());
}

// applies compares ipName byte for byte: case and a trailing blank matter, an empty request gives
// false, and a match in any later use case is enough; it adds no findings.
TEST_F(CheckerTemplateTest, AppliesOnlyToLinksNamingTheModuleExactly) {
  struct Case {
    std::string name;
    std::vector<UseCase> useCases;
    bool applies;
  };
  const std::vector<Case> cases = {
      {"no use cases", {}, false},
      {"other modules only", {useCase(1920, 1080, 30, RAW12, {moduleLink("cim", 0)})}, false},
      {"upper case", {useCase(1920, 1080, 30, RAW12, {moduleLink("ISP", 0)})}, false},
      {"trailing blank", {useCase(1920, 1080, 30, RAW12, {moduleLink("isp ", 0)})}, false},
      {"in a later use case",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("cim", 0)}),
        useCase(1920, 1080, 30, RAW12, {moduleLink("cim", 0), moduleLink("isp", 3)})},
       true},
  };
  for (const Case& c : cases) {
    IssueList issues;
    EXPECT_EQ(CheckerTemplate("isp").applies(request("miral", c.useCases), issues), c.applies)
        << c.name;
    EXPECT_TRUE(issues.empty()) << c.name;
  }
}

// Only the first link named "isp" counts: a later isp link's id and frame rate are ignored, a link
// frame rate of 0 or below falls back to the use case's, and with no isp link the id is 0 while a
// cim link's 60 goes unused. A use-case rate of 4294967295 comes back as -1.
TEST_F(CheckerTemplateTest, FirstLinkToTheModuleGivesIdAndFrameRate) {
  struct Case {
    std::string name;
    UseCase useCase;
    int32_t id;
    int32_t fps;
  };
  const std::vector<Case> cases = {
      {"no link to the module", useCase(1, 1, 25, RAW12, {moduleLink("cim", 3, 0, 60)}), 0, 25},
      {"link without a frame rate", useCase(1, 1, 25, RAW12, {moduleLink("isp", 3)}), 3, 25},
      {"link frame rate",
       useCase(1, 1, 25, RAW12, {moduleLink("cim", 1), moduleLink("isp", 3, 1, 60)}), 3, 60},
      {"negative link frame rate", useCase(1, 1, 25, RAW12, {moduleLink("isp", 3, 0, -60)}), 3, 25},
      {"later link ignored",
       useCase(1, 1, 25, RAW12, {moduleLink("isp", 3), moduleLink("isp", 5, 0, 60)}), 3, 25},
      {"use-case frame rate read as signed", useCase(1, 1, 4294967295u, RAW12, {}), 0, -1},
  };
  const CheckerTemplate checker("isp");
  for (const Case& c : cases) {
    EXPECT_EQ(checker.instanceIdOf(c.useCase), c.id) << c.name;
    EXPECT_EQ(checker.fpsOf(c.useCase), c.fps) << c.name;
  }
}

}  // namespace
}  // namespace estimate
