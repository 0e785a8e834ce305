/*
 * Checks that the mipirx checker sums bits per second per instance and reports the busiest
 * instance. It reads this from the bandwidth policy's debug line. It also checks that seven UHD
 * RAW12 streams exceed the lane limit.
 */
#include "checkers/checker_mipirx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkers/checker_cim.h"
#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;
using testing_support::moduleLink;
using testing_support::request;
using testing_support::useCase;

class CheckerMIPIRxTest : public testing_support::FlagsClear {
 protected:
  // The last debug line of a check: the busiest instance and its rate.
  static std::string bandwidthLineOf(const Checker& checker, const std::vector<UseCase>& useCases) {
    setDebug(true);
    IssueList issues;
    testing::internal::CaptureStderr();
    checker.check(request("miral", useCases), issues);
    const std::string text = testing::internal::GetCapturedStderr();
    // The bandwidth policy writes last, so the final line starts after the newline before the
    // trailing one. Starting the search at size - 2 skips that trailing newline, and npos means
    // only one line was written.
    const size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1);
  }
};

TEST_F(CheckerMIPIRxTest, CountsBitsPerSecond) {
  struct Case {
    std::string name;
    std::vector<UseCase> useCases;
    std::string line;
  };
  // A linkFps of 0 leaves the use case's 30 fps in force; a positive value replaces it for this
  // module.
  const auto uhd = [](DataType dt, int32_t linkFps = 0) {
    return useCase(3840, 2160, 30, dt, {moduleLink("mipirx", 0, 0, linkFps)});
  };
  // UHD at 30 fps is 248832000 pixels per second. Times 12 gives the RAW12 figure, times 8 the
  // YUV422 one, and a link fps of 60 doubles RAW12. The mix adds 746496000 and 497664000 on one
  // id, and the wrap is 2^64 minus 746496000.
  const std::vector<Case> cases = {
      {"RAW12", {uhd(RAW12)}, "debug: mipirx0 bandwidth requirement 2985984000\n"},
      {"YUV422", {uhd(YUV422)}, "debug: mipirx0 bandwidth requirement 1990656000\n"},
      {"RAW16", {uhd(RAW16)}, "debug: mipirx0 bandwidth requirement 3981312000\n"},
      {"RAW24", {uhd(RAW24)}, "debug: mipirx0 bandwidth requirement 5971968000\n"},
      {"link frame rate", {uhd(RAW12, 60)}, "debug: mipirx0 bandwidth requirement 5971968000\n"},
      {"data types mix on one instance",
       {useCase(1920, 1080, 30, RAW12, {moduleLink("mipirx", 0)}),
        useCase(1920, 1080, 30, YUV422, {moduleLink("mipirx", 0)})},
       "debug: mipirx0 bandwidth requirement 1244160000\n"},
      {"busiest instance",
       {uhd(RAW12), useCase(3840, 2160, 30, RAW24, {moduleLink("mipirx", 4)})},
       "debug: mipirx4 bandwidth requirement 5971968000\n"},
      {"negative width wraps",
       {useCase(-1920, 1080, 30, RAW12, {moduleLink("mipirx", 0)})},
       "debug: mipirx0 bandwidth requirement 18446744072963055616\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bandwidthLineOf(CheckerMIPIRx(), c.useCases), c.line) << c.name;
  }
}

TEST_F(CheckerMIPIRxTest, CimCountsPixelsForTheSameUseCase) {
  const std::vector<UseCase> useCases = {
      useCase(1920, 1080, 30, RAW12, {moduleLink("mipirx", 0), moduleLink("cim", 0)})};
  // 1920x1080x30 is 62208000 pixels per second, times 12 bits; the cim checker reports the bare
  // pixel rate.
  EXPECT_EQ(bandwidthLineOf(CheckerMIPIRx(), useCases),
            "debug: mipirx0 bandwidth requirement 746496000\n");
  EXPECT_EQ(bandwidthLineOf(CheckerCIM(), useCases),
            "debug: cim0 bandwidth requirement 62208000\n");
}

TEST_F(CheckerMIPIRxTest, SevenUhdRaw12StreamsExceedTheLaneBandwidth) {
  // Six streams need 17.915904G of the 18G; more than 4 links on one
  // instance also exceed "max-channel".
  const UseCase uhd = useCase(3840, 2160, 30, RAW12, {moduleLink("mipirx", 0)});
  IssueList six;
  CheckerMIPIRx().check(request("miral", std::vector<UseCase>(6, uhd)), six);
  EXPECT_EQ(lines(six), (Lines{"ERROR: 过多通路连接到mipirx0 | 当前需求6 > 最大4"}));

  IssueList seven;
  // Seven streams total 20901888000 bits per second, and the check still returns 0 with both
  // errors added.
  EXPECT_EQ(CheckerMIPIRx().check(request("miral", std::vector<UseCase>(7, uhd)), seven), 0);
  EXPECT_EQ(lines(seven), (Lines{
                              "ERROR: 过多通路连接到mipirx0 | 当前需求7 > 最大4",
                              "ERROR: mipirx0带宽不够 | 当前需求20.901888G > 最大18G",
                          }));
}

}  // namespace
}  // namespace estimate
