/*
 * Tests CheckerList: which checkers run for a given platform and request, in what order their
 * findings appear, and how counts show for a very large request.
 */
#include "checkers/checker_list.h"

#include <gtest/gtest.h>

#include <sstream>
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

// Runs the list with debug on and keeps only lines containing " instance max requirement ". Each
// case expects one such line per checker that runs, which gives the run order.
class CheckerListTest : public testing_support::FlagsClear {
 protected:
  // The first debug line of every checker that ran, in run order.
  static Lines checkersRunFor(const Request& request) {
    setDebug(true);
    testing::internal::CaptureStderr();
    CheckerList().check(request);
    std::istringstream text(testing::internal::GetCapturedStderr());
    Lines firstLines;
    for (std::string line; std::getline(text, line);) {
      if (line.find(" instance max requirement ") != std::string::npos) {
        firstLines.push_back(line);
      }
    }
    return firstLines;
  }
};

TEST_F(CheckerListTest, RunsCheckersOfModulesThePlatformHasAndTheRequestUses) {
  struct Case {
    std::string name;
    std::string platform;
    std::vector<UseCase> useCases;
    Lines run;
  };
  // The links are in reverse module order, so a forward result shows the order comes from the list
  // and not from the request.
  const UseCase everyModuleReversed =
      useCase(1920, 1080, 30, RAW12,
              {moduleLink("pym", 0), moduleLink("isp", 0), moduleLink("cimdma", 0),
               moduleLink("cim", 0), moduleLink("mipirx", 0)});
  const UseCase withCimdma =
      useCase(1920, 1080, 30, RAW12, {moduleLink("mipirx", 0), moduleLink("cimdma", 0)});
  // miral lacks "cimdma", so only mipirx runs for that request. "ISP" matches no module. The
  // platform names "*" and "nova" and an empty request each run nothing.
  const std::vector<Case> cases = {
      {"fixed module order",
       "tova",
       {everyModuleReversed},
       {"debug: mipirx instance max requirement 1", "debug: cim instance max requirement 1",
        "debug: cimdma instance max requirement 1", "debug: isp instance max requirement 1",
        "debug: pym instance max requirement 1"}},
      {"module the platform has",
       "tova",
       {withCimdma},
       {"debug: mipirx instance max requirement 1", "debug: cimdma instance max requirement 1"}},
      {"module the platform lacks",
       "miral",
       {withCimdma},
       {"debug: mipirx instance max requirement 1"}},
      {"link names match exactly",
       "miral",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("ISP", 0)})},
       {}},
      {"whole database", "*", {everyModuleReversed}, {}},
      {"unknown platform", "nova", {everyModuleReversed}, {}},
      {"no use cases", "tova", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkersRunFor(request(c.platform, c.useCases)), c.run) << c.name;
  }
}

// Each module gets an id that miral does not list, so every finding is an invalid-id ERROR. Their
// order follows the list, not the order of the links.
TEST_F(CheckerListTest, FindingsFollowTheCheckerOrder) {
  // miral lists the ids [0, 1, 4] for "mipirx", "cim" and "pym".
  const IssueList issues = CheckerList().check(request(
      "miral", {useCase(1920, 1080, 30, RAW12,
                        {moduleLink("pym", 3), moduleLink("cim", 3), moduleLink("mipirx", 3)})}));
  EXPECT_EQ(lines(issues), (Lines{
                               "ERROR: 无效mipirx3 | 当前[3]不属于[0, 1, 4]",
                               "ERROR: 无效cim3 | 当前[3]不属于[0, 1, 4]",
                               "ERROR: 无效pym3 | 当前[3]不属于[0, 1, 4]",
                           }));
}

// 100000 identical use cases on instance 0. The channel findings show the count humanized as
// "100K". The isp run-mode finding prints the exact count and comes right after isp's channel
// finding, before pym's.
TEST_F(CheckerListTest, HundredThousandUseCasesOnOneInstance) {
  const Request manyStreams = request(
      "miral", std::vector<UseCase>(100000, useCase(64, 64, 1, RAW12,
                                                    {moduleLink("mipirx", 0), moduleLink("cim", 0),
                                                     moduleLink("isp", 0), moduleLink("pym", 0)})));
  EXPECT_EQ(lines(CheckerList().check(manyStreams)),
            (Lines{
                "ERROR: 过多通路连接到mipirx0 | 当前需求100K > 最大4",
                "ERROR: 过多通路连接到cim0 | 当前需求100K > 最大4",
                "ERROR: 过多通路连接到isp0 | 当前需求100K > 最大12",
                "ERROR: isp0 online x100000，最大支持是4",
                "ERROR: 过多通路连接到pym0 | 当前需求100K > 最大16",
            }));
}

}  // namespace
}  // namespace estimate
