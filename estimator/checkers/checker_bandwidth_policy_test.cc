/*
 * Tests CheckerBandwidthPolicy against the miral, tova and miralx platform entries. Each case sets
 * the tips flag, runs check on a fresh IssueList and compares the printed lines with the expected
 * ones. A second test captures the debug lines on standard error.
 */
#include "checkers/checker_bandwidth_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

class CheckerBandwidthPolicyTest : public testing_support::FlagsClear {};

// The cases reach each stopping point of the order. 1200000000 equals the 1.2G limit, so it passes
// the limit and fails err. One more than that fails the limit, and no watermark is read. 995328000
// equals err, so it passes err and fails warn. 800000000 fails only std. The miral isp levels
// 995.328M, 895.7952M and 796.2624M equal the rates of "4x4K@30FPS" at ratios 100, 90 and 80.
TEST_F(CheckerBandwidthPolicyTest, LimitThenFirstExceededWatermark) {
  struct Case {
    std::string name;
    std::string platform;
    std::string module;
    BandwidthPick pick;
    bool tips;
    Lines expected;
  };
  // miral isp: limit 1.2G, err 995.328M, warn 895.7952M, std 796.2624M.
  // tova isp: limit 650M, err 497.664M. mipirx carries no watermarks.
  const std::vector<Case> cases = {
      {"at the limit, above err",
       "miral",
       "isp",
       {0, 1200000000},
       false,
       {"ERROR: 超过isp0错误水位 | 当前1.2G > 错误995.328M"}},
      {"above the limit, no watermark",
       "miral",
       "isp",
       {0, 1200000001},
       false,
       {"ERROR: isp0带宽不够 | 当前需求1.200000001G > 最大1.2G"}},
      {"at err, above warn",
       "miral",
       "isp",
       {0, 995328000},
       false,
       {"WARNING: 超过isp0警告水位 | 当前995.328M > 警告895.7952M"}},
      {"above std only, tips off",
       "miral",
       "isp",
       {0, 800000000},
       false,
       {"TIPS: 超过isp0标准水位 | 当前800M > 标准796.2624M"}},
      {"at std", "miral", "isp", {0, 796262400}, false, {}},
      {"nothing", "miral", "isp", {0, 0}, false, {}},
      {"tips stop with the exceeded level",
       "miral",
       "isp",
       {0, 995328000},
       true,
       {"TIPS: isp0:当前995.328M，最大1.2G", "TIPS: isp0当前需求995.328M，错误水位995.328M",
        "TIPS: isp0当前需求995.328M，警告水位895.7952M",
        "WARNING: 超过isp0警告水位 | 当前995.328M > 警告895.7952M"}},
      {"tips on every level passed",
       "miral",
       "pym",
       {1, 796262400},
       true,
       {"TIPS: pym1:当前796.2624M，最大1.2G", "TIPS: pym1当前需求796.2624M，错误水位995.328M",
        "TIPS: pym1当前需求796.2624M，警告水位895.7952M",
        "TIPS: pym1当前需求796.2624M，标准水位796.2624M"}},
      {"lanes times lane frequency", "miral", "mipirx", {0, 18000000000}, false, {}},
      {"above the lane bandwidth",
       "miral",
       "mipirx",
       {0, 18000000001},
       false,
       {"ERROR: mipirx0带宽不够 | 当前需求18.000000001G > 最大18G"}},
      {"no watermark attributes",
       "miral",
       "mipirx",
       {2, 1000000},
       true,
       {"TIPS: mipirx2:当前1000K，最大18G"}},
      {"tova lanes",
       "tova",
       "mipirx",
       {0, 10000000001},
       false,
       {"ERROR: mipirx0带宽不够 | 当前需求10.000000001G > 最大10G"}},
      {"tova err watermark",
       "tova",
       "isp",
       {0, 500000000},
       false,
       {"ERROR: 超过isp0错误水位 | 当前500M > 错误497.664M"}},
      {"single lane",
       "tova",
       "cimdma",
       {0, 768000001},
       false,
       {"ERROR: cimdma0带宽不够 | 当前需求768.000001M > 最大768M"}},
      {"inherited limit",
       "miralx",
       "cim",
       {4, 600000001},
       false,
       {"ERROR: cim4带宽不够 | 当前需求600.000001M > 最大600M"}},
  };
  // The tips flag is set before each check because check reads it while it runs, and the cases
  // differ in it.
  for (const Case& c : cases) {
    setTips(c.tips);
    IssueList issues;
    // check returns 0 in every case, whether or not findings were added.
    EXPECT_EQ(CheckerBandwidthPolicy(c.platform, c.module, c.pick).check(issues), 0) << c.name;
    EXPECT_EQ(lines(issues), c.expected) << c.name;
  }
}

// Findings show rates through humanize, such as "995.328M", while the debug line prints the exact
// integer.
TEST_F(CheckerBandwidthPolicyTest, DebugLineShowsTheFullRate) {
  testing::internal::CaptureStderr();
  CheckerBandwidthPolicy("miral", "isp", {0, 995328000}).debug();
  // A rate near 2^64 shows that debug prints all digits through std::to_string, with nothing
  // shortened.
  CheckerBandwidthPolicy("miral", "cim", {0, 18446744073647343616u}).debug();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "debug: isp0 bandwidth requirement 995328000\n"
            "debug: cim0 bandwidth requirement 18446744073647343616\n");
}

}  // namespace
}  // namespace estimate
