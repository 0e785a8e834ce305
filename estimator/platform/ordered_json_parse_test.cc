/*
 * Compares parseOrderedJson with ordered_json::parse on good and bad texts, including the
 * compacted platform database.
 */
#include "platform/ordered_json_parse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/platform_database.h"

namespace {

using nlohmann::ordered_json;

// The library's own parser is the reference: same values, same key order.
TEST(OrderedJsonParseTest, BuildsTheDocumentTheLibraryParserBuilds) {
  // Covers scalar roots, blanks around a value, empty containers, nested arrays, escapes, the
  // largest uint64 and a repeated key.
  const char* const texts[] = {
      platformDatabaseText,
      R"({"b": 1, "a": {"z": [1, 2.5, -3, 18446744073709551615], "y": null}, "c": [[], {}]})",
      R"({"k": 1, "j": 2, "k": {"x": true}})",  // a repeated key keeps its first place
      R"([{"a": "\u00e9\n"}, "x", false, [[[1]]]])",
      R"("just a text")",
      "  42  ",
      "{}",
  };
  for (const char* text : texts) {
    const ordered_json expected = ordered_json::parse(text);
    const ordered_json parsed = parseOrderedJson(text);
    EXPECT_EQ(parsed, expected) << text;
    // Equal dumps also show that members come out in the same order.
    EXPECT_EQ(parsed.dump(), expected.dump()) << "key order of " << text;
  }
}

TEST(OrderedJsonParseTest, BadTextRaisesTheLibraryParseError) {
  // The commented text fails because neither parser enables comments.
  const char* const texts[] = {"", "{", R"({"a" 1})", "[1,]", "{} x", "/* no comments */ 1"};
  for (const char* text : texts) {
    int expectedId = 0;
    try {
      const ordered_json ignored = ordered_json::parse(text);
    } catch (const ordered_json::parse_error& error) {
      expectedId = error.id;
    }
    try {
      const ordered_json ignored = parseOrderedJson(text);
      // Reached only when parseOrderedJson accepts a text, which every text here must make it
      // reject.
      ADD_FAILURE() << "no error for " << text;
    } catch (const ordered_json::parse_error& error) {
      EXPECT_EQ(error.id, expectedId) << text;
    }
  }
}

}  // namespace
