/*
 * Checks the platform registry and resolved data against the compiled database, which these tests
 * expect to hold miral, miralx and tova in that order, with miralx built on miral. The registry is
 * process-wide and entries cache their data, so tests share entries. A name resolved in one test
 * is already cached in the next. Results do not depend on test order, because the database text is
 * constant and a fresh parse gives the same object. Module and attribute queries go through
 * hasModule, hasAttr and attr, and instance counts through num and ids.
 */
#include "platform/platform_entry.h"

#include <gtest/gtest.h>

#include "platform/platform_database.h"

using nlohmann::ordered_json;

namespace {

// Keys in iteration order, which for ordered_json is insertion order, so a vector comparison
// checks the order as well as the set.
std::vector<std::string> keysOf(const ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

TEST(PlatformDatabaseTest, ListsPlatformsInTextOrder) {
  EXPECT_EQ(listPlatforms(), (std::vector<std::string>{"miral", "miralx", "tova"}));
}

// Names unknown to the database still get an entry, and get() stores the name on it.
TEST(PlatformEntryTest, RegistryHandsOutOneStableEntryPerName) {
  PlatformEntry& first = PlatformEntry::get("registry-a");
  PlatformEntry& again = PlatformEntry::get("registry-a");
  PlatformEntry& other = PlatformEntry::get("registry-b");
  EXPECT_EQ(&first, &again);
  EXPECT_NE(&first, &other);
  EXPECT_EQ(first.name, "registry-a");
  // An unknown name resolves to null, and it is parsed again on each later data() call.
  EXPECT_TRUE(first.data().is_null());
}

// "*" yields the whole resolved database, so each platform in it must equal the object that its
// own entry returns.
TEST(PlatformEntryTest, WholeDatabaseResolvesBases) {
  const ordered_json& all = PlatformEntry::get("*").data();
  EXPECT_EQ(keysOf(all), (std::vector<std::string>{"miral", "miralx", "tova"}));
  EXPECT_FALSE(all["miralx"].contains("base"));
  EXPECT_EQ(all["miralx"], PlatformEntry::get("miralx").data());
}

TEST(PlatformEntryTest, MiralxIsMiralPatched) {
  const ordered_json& miralx = PlatformEntry::get("miralx").data();
  const ordered_json& miral = PlatformEntry::get("miral").data();
  // Merge patching a copy of miral overwrites existing keys in place, so miralx keeps miral's
  // module order.
  EXPECT_EQ(keysOf(miralx), (std::vector<std::string>{".sys-info", "mipirx", "cim", "isp", "pym"}));
  EXPECT_EQ(miralx["mipirx"]["attrs"]["num"].dump(),
            R"({"value":6,"desc":"实例数","ids":[0,1,2,3,4,5]})");
  EXPECT_EQ(miralx["isp"]["attrs"]["num"].dump(), R"({"value":4,"desc":"实例数"})");
  EXPECT_EQ(miralx["pym"]["attrs"]["num"].dump(), R"({"value":5,"desc":"实例数","ids":[0,1,2,3,4]})");
  EXPECT_EQ(miralx[".sys-info"]["attrs"]["name"]["value"].size(), 24u);
  EXPECT_EQ(miralx["isp"]["attrs"]["extra-check"]["value"], 1);

  // Everything the patch does not name is miral's, in miral's order.
  ordered_json expected = miral;
  // Assigning to keys that already exist keeps their position, so the dump comparison below also
  // checks that key order matches miral's.
  expected[".sys-info"]["attrs"]["name"] = miralx[".sys-info"]["attrs"]["name"];
  for (const char* module : {"mipirx", "cim", "isp", "pym"}) {
    expected[module]["attrs"]["num"] = miralx[module]["attrs"]["num"];
  }
  EXPECT_EQ(miralx.dump(), expected.dump());
}

TEST(PlatformEntryTest, ModulesAndAttributes) {
  for (const char* platform : {"miral", "miralx", "tova"}) {
    SCOPED_TRACE(platform);
    PlatformEntry& entry = PlatformEntry::get(platform);
    // Only tova has a cimdma module.
    EXPECT_EQ(entry.hasModule("cimdma"), std::string(platform) == "tova");
    EXPECT_TRUE(entry.hasModule(".sys-info"));
    // tova's isp lacks extra-check, which the type_error test below relies on.
    EXPECT_EQ(entry.hasAttr("isp", "extra-check"), std::string(platform) != "tova");
    for (const char* module : {"mipirx", "cim", "cimdma", "isp", "pym"}) {
      EXPECT_EQ(entry.hasAttr(module, "max-lane"), std::string(module) == "mipirx") << module;
    }
  }
  // Under "*" the top-level keys are platform names, so a module name is not found there.
  EXPECT_FALSE(PlatformEntry::get("*").hasModule("mipirx"));
  // attr on an absent module gives null instead of throwing.
  EXPECT_TRUE(PlatformEntry::get("miral").attr("cimdma", "max-res").is_null());
  EXPECT_TRUE(PlatformEntry::get("miral").module("cimdma").is_null());
  EXPECT_EQ(PlatformEntry::get("miral").module("isp")["version"], "v78");
}

TEST(PlatformEntryTest, MissingAttributeNamesKeyAndObject) {
  try {
    // Here the module exists but the attribute does not, so readOnlyLookup throws. Its message
    // names the key and dumps the attrs object. Only the prefix and the closing brace are checked.
    PlatformEntry::get("tova").attr("isp", "extra-check");
    FAIL() << "expected a type_error";
  } catch (const ordered_json::type_error& error) {
    EXPECT_EQ(error.id, 1000);
    const std::string what = error.what();
    const std::string start =
        "[json.exception.type_error.1000] can not find key:extra-check from:{\"num\":{\"value\":2,";
    EXPECT_EQ(what.substr(0, start.size()), start);
    EXPECT_EQ(what.back(), '}');
  }
}

TEST(PlatformEntryTest, InstanceCountsAndIds) {
  struct Case {
    const char* platform;
    const char* module;
    uint32_t num;
    std::vector<int32_t> ids;
  };
  // With "ids", num is the greatest id plus one, so miral's {0, 1, 4} gives 5 from three ids. With
  // only "value", ids run from 0 to value-1, as in miralx isp: 4 and {0..3}. No num attribute
  // gives 1 and no ids. Names are case-sensitive: "Miral" and "" resolve to null, so they fall
  // back to 1 and an empty list.
  const Case cases[] = {
      {"miral", "mipirx", 5, {0, 1, 4}},
      {"miral", "cim", 5, {0, 1, 4}},
      {"miral", "cimdma", 1, {}},
      {"miral", "isp", 2, {0, 1}},
      {"miral", "pym", 5, {0, 1, 4}},
      {"miralx", "mipirx", 6, {0, 1, 2, 3, 4, 5}},
      {"miralx", "cim", 6, {0, 1, 2, 3, 4, 5}},
      {"miralx", "cimdma", 1, {}},
      {"miralx", "isp", 4, {0, 1, 2, 3}},
      {"miralx", "pym", 5, {0, 1, 2, 3, 4}},
      {"tova", "mipirx", 4, {0, 1, 2, 3}},
      {"tova", "cim", 1, {0}},
      {"tova", "cimdma", 1, {0}},
      {"tova", "isp", 2, {0, 1}},
      {"tova", "pym", 3, {0, 1, 2}},
      {"Miral", "isp", 1, {}},
      {"", "isp", 1, {}},
  };
  for (const Case& c : cases) {
    PlatformEntry& entry = PlatformEntry::get(c.platform);
    EXPECT_EQ(entry.num(c.module), c.num) << c.platform << " " << c.module;
    EXPECT_EQ(entry.ids(c.module), c.ids) << c.platform << " " << c.module;
  }
}
