/*
 * Tests translate and tr on known, unknown and case-differing keys and languages, and checks the
 * shape of the table.
 */
#include "messages/message_table.h"

#include <gtest/gtest.h>

TEST(TranslateTest, LooksUpKeysAndLanguages) {
  struct Case {
    const char* key;
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"issue6", "zh_CN", "最大支持是%d"},
      {" ", "zh_CN", ""},
      {" ", "en_US", " "},
      {",", "zh_CN", "\xEF\xBC\x8C"},
      {"cur-require", "en_US", "cur:"},
      {"issue5", "zh_CN", "不支持%d路YUV online同时接入"},
      {"mdIds", "zh_CN", "mdIds"},  // unknown key comes back unchanged
      {"Cur", "zh_CN", "Cur"},      // keys are case-sensitive
      {"cur", "fr_FR", ""},         // unknown language: empty for every key
      {"", "zh_CN", ""},
  };
  for (const Case& c : cases) {
    // tr is held to the same expectation, so the two stay interchangeable.
    EXPECT_EQ(translate(c.key, c.language), c.text) << c.key << " in " << c.language;
    EXPECT_EQ(tr(c.key, c.language), c.text) << c.key << " in " << c.language;
  }
}

TEST(TranslateTest, BothLanguagesHoldTheSameTwentyKeys) {
  const auto& zh = messageTable.at("zh_CN");
  const auto& en = messageTable.at("en_US");
  ASSERT_EQ(zh.size(), 20u);
  ASSERT_EQ(en.size(), 20u);
  for (const auto& entry : zh) EXPECT_EQ(en.count(entry.first), 1u) << entry.first;
  EXPECT_EQ(translate("nothing", "zh_CN"), "nothing");
  // The size is taken again after a miss, since a lookup through operator[] would have inserted
  // "nothing".
  EXPECT_EQ(zh.size(), 20u) << "a lookup must not add keys";
}
