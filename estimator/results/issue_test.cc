/*
 * Checks both renderings of an IssueList. An empty list leaves both outputs untouched. Issues
 * appear in add order, and an empty message list becomes JSON null and writes no text lines.
 * Unknown type and code values fall back to placeholder names.
 */
#include "results/issue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using estimate::Issue;
using estimate::IssueList;

TEST(IssueFormsTest, EmptyListWritesNothing) {
  IssueList issues;
  nlohmann::ordered_json out;
  EXPECT_EQ(issuesJson(issues, out), 0);
  EXPECT_TRUE(out.is_null());
  std::string text = "before\n";
  EXPECT_EQ(issuesText(issues, text), 0);
  EXPECT_EQ(text, "before\n");
}

TEST(IssueFormsTest, WritesEveryIssueInOrder) {
  IssueList issues;
  issues.add({estimate::ERROR, {"A", "say \"hi\"\nnext"}})
      .add({estimate::TIPS, {}})
      .add({estimate::TIPS, {}});

  nlohmann::ordered_json out;
  issuesJson(issues, out);
  // Both TIPS entries have no messages, so their "msg" is null rather than an empty array.
  EXPECT_EQ(out.dump(),
            R"({"items":[{"type":2,"msg":["A","say \"hi\"\nnext"]},)"
            R"({"type":0,"msg":null},{"type":0,"msg":null}]})");
  EXPECT_TRUE(out["items"][0]["type"].is_number_integer());
  // The int32_t cast in issuesJson stores the type as a signed integer.
  EXPECT_FALSE(out["items"][0]["type"].is_number_unsigned());

  std::string text;
  issuesText(issues, text);
  // The embedded quotes and newline appear raw, so the text form cannot be split back into
  // messages unambiguously.
  EXPECT_EQ(text,
            "type: ERROR\nmsg: \"A\"\nmsg: \"say \"hi\"\nnext\"\n"
            "type: TIPS\ntype: TIPS\n");
}

TEST(IssueFormsTest, Names) {
  EXPECT_EQ(issueTypeName(0), "TIPS");
  EXPECT_EQ(issueTypeName(1), "WARNING");
  EXPECT_EQ(issueTypeName(2), "ERROR");
  EXPECT_EQ(issueTypeName(3), "<UNKNOWN>");
  EXPECT_EQ(issueTypeName(-1), "<UNKNOWN>");
  EXPECT_EQ(checkResultName(0), "PASS");
  EXPECT_EQ(checkResultName(1), "NOTPASS");
  EXPECT_EQ(checkResultName(2), "<CODE-UNKNOWN>");
}
