/*
 * Checks that the list runs every policy in order whatever each finds or returns, and that each
 * policy's TIPS and ERROR stay adjacent.
 */
#include "checkers/checker_policy_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checkers/checker_ids_policy.h"
#include "checkers/checker_num_policy.h"
#include "checkers/checker_test_support.h"

namespace estimate {
namespace {

using testing_support::Lines;
using testing_support::lines;

// Records what the list asks of it and always finds something.
class RecordingPolicy : public CheckerPolicy {
 public:
  RecordingPolicy(std::string label, std::vector<std::string>& log)
      : CheckerPolicy("miral", "cim"), label(std::move(label)), log(log) {}

  int32_t check(IssueList& issues) const override {
    log.push_back("check " + label);
    issues.add({ERROR, {label}});
    // This nonzero return is ignored by the list, so the list's own 0 shows that return values are
    // discarded.
    return 1;
  }
  void debug() const override { log.push_back("debug " + label); }

 private:
  const std::string label;
  std::vector<std::string>& log;
};

class CheckerPolicyListTest : public testing_support::FlagsClear {};

TEST_F(CheckerPolicyListTest, RunsEveryPolicyInOrderWhateverTheyFound) {
  std::vector<std::string> log;
  const CheckerPolicyList list(
      {std::make_shared<RecordingPolicy>("a", log), std::make_shared<RecordingPolicy>("b", log)});
  IssueList issues;
  // debug is called before check here, so the log order follows the calls, with each pass in list
  // order.
  list.debug();
  EXPECT_EQ(list.check(issues), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"debug a", "debug b", "check a", "check b"}));
  EXPECT_EQ(lines(issues), (Lines{"ERROR: a", "ERROR: b"}));
}

TEST_F(CheckerPolicyListTest, FindingsOfOnePolicyStayTogetherTipsFirst) {
  setTips(true);
  // tova "cim" has one instance, id 0.
  const CheckerPolicyList list(
      {std::make_shared<CheckerNumPolicy>("tova", "cim", 1),
       std::make_shared<CheckerIdsPolicy>("tova", "cim", std::vector<int32_t>{1})});
  IssueList issues;
  list.check(issues);
  // Num runs before Ids. Id 1 reaches the count of 1, and 1 is not among tova's ids [0], so each
  // policy adds its TIPS and then its ERROR.
  EXPECT_EQ(lines(issues), (Lines{
                               "TIPS: cim:当前1，最大1",
                               "ERROR: 无效cim1 | 当前1 >= 最大1",
                               "TIPS: cim:当前[1]，mdIds[0]",
                               "ERROR: 无效cim1 | 当前[1]不属于[0]",
                           }));
}

}  // namespace
}  // namespace estimate
