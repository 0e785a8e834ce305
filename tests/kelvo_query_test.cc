// End-to-end: "kelvo ... query" documents, byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvo_runner.h"

namespace {

// The indented form uses four spaces per level and keeps the database's key order, and the
// document is followed by two line feeds.
const char kMiralxIspIndented[] = R"({
    "code": 0,
    "msg": "OKAY platform:'miralx' with filter:'isp'",
    "data": [
        {
            "miralx": {
                "isp": {
                    "id": "6004",
                    "version": "v78",
                    "attrs": {
                        "num": {
                            "value": 4,
                            "desc": "实例数"
                        },
                        "max-freq": {
                            "value": 1200,
                            "unit": "M",
                            "desc": "最大工作频率"
                        },
                        "max-res": {
                            "value": "4096x2160",
                            "unit": "pixel",
                            "desc": "最大接入尺寸"
                        },
                        "max-channel": {
                            "value": 12,
                            "desc": "最多接入通道数量"
                        },
                        "std-cap": {
                            "value": "4x4K@30FPS%80",
                            "desc": "标准接入能力"
                        },
                        "warn-cap": {
                            "value": "4x4K@30FPS%90",
                            "desc": "警告接入能力"
                        },
                        "err-cap": {
                            "value": "4x4K@30FPS",
                            "desc": "错误接入能力"
                        },
                        "extra-check": {
                            "value": 1
                        }
                    }
                }
            }
        }
    ]
}

)";

// With --no-fmt the document is one line ending in a single line feed. mipirx lists its instance
// ids and gives max-channel an alias.
const char kMiralMipirx[] =
    R"({"code":0,"msg":"OKAY platform:'miral' with filter:'mipirx'","data":[{"miral":{"mipirx":)"
    R"({"id":"6001","version":"v2.0.0","attrs":{)"
    R"("num":{"value":3,"desc":"实例数","ids":[0,1,4]},)"
    R"("max-freq":{"value":4.5,"unit":"G","desc":"最大工作频率"},)"
    R"("max-lane":{"value":4,"desc":"最大支持LANE数"},)"
    R"("max-res":{"value":"5396x5396","unit":"pixel","desc":"最大接入尺寸"},)"
    R"("max-channel":{"alias":"max-vc","value":4,"desc":"最大VC个数"},)"
    R"("cphy-max-lane":{"value":3,"desc":"CPHY最大支持LANE数"},)"
    R"("cphy-max-freq":{"value":3.5,"unit":"G","desc":"CPHY最大工作频率"}}}}}]})"
    "\n";

// With no platform given, the message names '*' and only tova has a cimdma entry.
const char kTovaCimdma[] =
    R"({"code":0,"msg":"OKAY platform:'*' with filter:'cimdma'","data":[{"tova":{"cimdma":)"
    R"({"id":"5003","version":"v2.0","attrs":{)"
    R"("num":{"value":1,"desc":"实例数"},)"
    R"("max-freq":{"value":768,"unit":"M","desc":"最大工作频率"},)"
    R"("max-res":{"value":"4096x4096","unit":"pixel","desc":"最大接入尺寸"},)"
    R"("max-channel":{"value":8,"desc":"最多接入通道数量"}}}}}]})"
    "\n";

}  // namespace

// Several forms of option must each give these exact documents with nothing on standard error: a
// word before the options, --name=value, and a value joined to -f.
TEST(KelvoQueryTest, WholeDocuments) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"system", "--platform", "miralx", "query", "-f", "isp"}, kMiralxIspIndented},
      {{"query", "--platform=miral", "--filter=mipirx", "--no-fmt"}, kMiralMipirx},
      {{"query", "-fcimdma", "--no-fmt"}, kTovaCimdma},
  };
  for (const Case& c : cases) {
    ProgramResult result = runKelvo(c.args);
    EXPECT_EQ(result.out, c.out) << testing::PrintToString(c.args);
    EXPECT_EQ(result.err, "") << testing::PrintToString(c.args);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(c.args);
  }
}

TEST(KelvoQueryTest, NothingSelectedAnswersUnsupport) {
  struct Case {
    std::string platform;
    std::string filter;
  };
  // Wrong case, an empty or unknown platform, a filter matching no module, and an empty filter all
  // answer code 1 and exit 0.
  const Case cases[] = {
      {"miral", "cimdma"}, {"miral", "ISP"}, {"*", "ISP"}, {"tova", ""},  {"*", ""},
      {"Miral", "basic"},  {"", "basic"},    {"x", "isp"}, {"MIRALX", "isp"},
  };
  for (const Case& c : cases) {
    ProgramResult result =
        runKelvo({"query", "--platform", c.platform, "--filter", c.filter, "--no-fmt"});
    // The message echoes the platform and filter exactly as given, so these cases hold nothing
    // that JSON would escape.
    EXPECT_EQ(result.out, "{\"code\":1,\"msg\":\"UNSUPPORT platform:'" + c.platform +
                              "' with filter:'" + c.filter + "'\"}\n")
        << "platform '" << c.platform << "' filter '" << c.filter << "'";
    EXPECT_EQ(result.exitCode, 0);
  }
}

TEST(KelvoQueryTest, EveryPlatformWithEveryEntry) {
  // A bare query means platform '*' and filter 'basic', as the expected opening shows.
  ProgramResult result = runKelvo({"query"});
  ASSERT_EQ(result.exitCode, 0);
  ASSERT_GE(result.out.size(), 2u);
  EXPECT_EQ(result.out.substr(result.out.size() - 3), "}\n\n");
  // The first three lines of the indented document are compared byte for byte before parsing.
  const std::string start = "{\n    \"code\": 0,\n    \"msg\": \"OKAY platform:'*' with filter:'basic'\",\n";
  EXPECT_EQ(result.out.substr(0, start.size()), start);

  // ordered_json keeps the printed key order, which keysOf then compares.
  auto document = nlohmann::ordered_json::parse(result.out);
  ASSERT_EQ(document["data"].size(), 3u);
  // The modules of each platform in printed order; only tova has cimdma.
  const std::vector<std::vector<std::string>> modules = {
      {".sys-info", "mipirx", "cim", "isp", "pym"},
      {".sys-info", "mipirx", "cim", "isp", "pym"},
      {".sys-info", "mipirx", "cim", "cimdma", "isp", "pym"},
  };
  const char* names[] = {"miral", "miralx", "tova"};
  for (size_t i = 0; i < 3; ++i) {
    const auto& element = document["data"][i];
    EXPECT_EQ(keysOf(element), std::vector<std::string>{names[i]});
    EXPECT_EQ(keysOf(element[names[i]]), modules[i]) << names[i];
  }
  // miralx cim has six instances with ids 0 to 5.
  EXPECT_EQ(document["data"][1]["miralx"]["cim"]["attrs"]["num"].dump(),
            R"({"value":6,"desc":"实例数","ids":[0,1,2,3,4,5]})");
  // tova's name list holds 16 entries, against the 12 in miral's shown below.
  EXPECT_EQ(document["data"][2]["tova"][".sys-info"]["attrs"]["name"]["value"].size(), 16u);
}

TEST(KelvoQueryTest, SysInfoFilterKeepsOnlyTheGeneralEntry) {
  ProgramResult result = runKelvo({"query", "-f", ".sys-info", "--no-fmt"});
  auto document = nlohmann::ordered_json::parse(result.out);
  ASSERT_EQ(document["data"].size(), 3u);
  for (const auto& element : document["data"]) {
    // Each data element is an object with one key, the platform name; begin().value() reaches its
    // modules without naming it.
    EXPECT_EQ(keysOf(element.begin().value()), std::vector<std::string>{".sys-info"});
  }
  EXPECT_EQ(document["data"][0]["miral"][".sys-info"].dump(),
            R"({"id":"6000","version":"1.0.0","attrs":{)"
            R"("name":{"value":[0,1,2,3,4,5,6,7,8,9,10,11]},"linkInfo":{"value":[]},)"
            R"("resolution":{"value":["3840x2160","1920x1280","1920x1536","1920x1080","1920x1380","1820x940"]},)"
            R"("fps":{"value":[30,25,20,15,10]},"dataType":{"value":["RAW12","RAW16","RAW24","YUV422"]}}})");
}

TEST(KelvoQueryTest, BytesThatAreNotUtf8StayValidJson) {
  // 0xFF is not UTF-8. Each one comes back as U+FFFD in the message, and the program neither fails
  // nor is killed.
  ProgramResult result = runKelvo({"query", "--platform", "mi\xFFral", "-f", "\xFF", "--no-fmt"});
  EXPECT_EQ(result.out,
            "{\"code\":1,\"msg\":\"UNSUPPORT platform:'mi\xEF\xBF\xBDral' with filter:'\xEF\xBF\xBD'\"}\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.signal, 0);
}
