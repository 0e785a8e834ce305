/*
 * Checks select by exact, case-sensitive key: "basic" keeps every entry in order, "pym" only its
 * own, while "ISP", an empty filter and a null platform object select nothing.
 */
#include "cli/query_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

TEST(QueryFilterTest, SelectsByExactKey) {
  const ordered_json platform = ordered_json::parse(R"({".sys-info":1,"isp":2,"pym":3})");
  EXPECT_EQ(QueryFilter::select(platform, "basic").dump(), R"({".sys-info":1,"isp":2,"pym":3})");
  EXPECT_EQ(QueryFilter::select(platform, "pym").dump(), R"({"pym":3})");
  EXPECT_TRUE(QueryFilter::select(platform, "ISP").is_null());
  EXPECT_TRUE(QueryFilter::select(platform, "").is_null());
  EXPECT_TRUE(QueryFilter::select(nullptr, "basic").is_null());
}
