// End-to-end: "kelvo ... estimate" verdict documents, byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvo_runner.h"

namespace {

// Concatenates text times times; a zero or negative count gives an empty string. For example,
// repeat(",dup:0", 3) adds three copies of a link.
std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// One estimate run with the standard output and standard error it must print.
struct Case {
  const char* name;
  std::vector<std::string> args;  // "--no-fmt" and "estimate" are added
  std::string out;                // without the final line feed
  std::string err;
};

// Each case must exit with status 0 whatever its verdict, since a refusal shows only in the
// document's code. The case name is streamed into every failure so the broken entry can be found.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--no-fmt");
    args.push_back("estimate");
    ProgramResult result = runKelvo(args);
    // With --no-fmt the document is a single line, so exactly one line feed follows it.
    EXPECT_EQ(result.out, c.out + "\n") << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.exitCode, 0) << c.name;
  }
}

const std::string kSupport = R"({"code":0,"msg":"SUPPORT"})";
// A 3840x2160 raw12 stream at 30 fps, with the links appended by each test. Its pixel rate is 3840
// × 2160 × 30 = 248,832,000 per second.
const std::string k4K = "3840x2160:30:raw12:";

}  // namespace

TEST(KelvoEstimateTest, VerdictCodes) {
  // Codes seen here: 0 for support, -1 for an unknown platform, which is checked before the input
  // so 'abc' goes unreported, and -2 for unreadable input. An fps of -1 echoes as 4294967295, that
  // is 2^32 − 1. A lone 0xFF byte comes back as U+FFFD, so the document stays valid JSON.
  runCases({
      {"help example", {"--platform", "miralx", "-i", "3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0"},
       kSupport, ""},
      {"whole database checks nothing", {"-i", "1920x1080:30:raw12:cim@9"}, kSupport, ""},
      {"echo on the whole database",
       {"-i", "1920x1080:30:raw12:cim@0_isp@1?fps=25", "--opts", "with-usecase"},
       R"({"code":0,"msg":"SUPPORT","data":{"usecase":{"platform":"*","items":[{"res":{"w":1920,"h":1080},)"
       R"("fps":30,"dt":0,"linkInfo":[{"ipName":"cim","ipId":0,"runMode":0,"fps":0},)"
       R"({"ipName":"isp","ipId":1,"runMode":1,"fps":25}]}]}}})",
       ""},
      {"echo keeps the unsigned frame rate", {"--platform", "miral", "-i", "8x8:-1:yuv422:X@2", "--opts", "with-usecase"},
       R"({"code":0,"msg":"SUPPORT","data":{"usecase":{"platform":"miral","items":[{"res":{"w":8,"h":8},)"
       R"("fps":4294967295,"dt":3,"linkInfo":[{"ipName":"X","ipId":2,"runMode":0,"fps":0}]}]}}})",
       ""},
      {"no input", {"--platform", "miral", "--opts", "with-usecase"},
       R"({"code":0,"msg":"SUPPORT","data":{"usecase":{"platform":"miral"}}})", ""},
      {"unknown platform before the input", {"--platform", "x", "-i", "abc", "--opts", "with-usecase"},
       R"({"code":-1,"msg":"UNSUPPORT platform ('x'), support list is miral,miralx,tova"})", ""},
      {"platform names are case-sensitive", {"--platform", "Miral", "-i", ""},
       R"({"code":-1,"msg":"UNSUPPORT platform ('Miral'), support list is miral,miralx,tova"})", ""},
      {"invalid input", {"--platform", "miral", "-i", "abc", "--opts", "with-usecase"},
       R"js({"code":-2,"msg":"INVALID usecase input('abc')"})js", ""},
      {"quotes are escaped in the message", {"--platform", "tova", "-i", "a\"b\\c\td"},
       R"js({"code":-2,"msg":"INVALID usecase input('a\"b\\c\td')"})js", ""},
      {"bytes that are not UTF-8", {"--platform", "tova", "-i", "\xFF"},
       "{\"code\":-2,\"msg\":\"INVALID usecase input('\xEF\xBF\xBD')\"}", ""},
  });
}

TEST(KelvoEstimateTest, IspAndPymLinkLimits) {
  // One isp@0 link plus four copies makes five online links, one over the limit of four.
  const std::string fiveOnline = "1920x1080:30:raw12:isp@0" + repeat(",dup:0", 4);
  const std::string onlineError =
      R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[{"type":2,"msg":["isp0 online x5，最大支持是4"]}]}}})";
  const std::string pymError =
      R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[{"type":2,"msg":["pym0不支持2路YUV online同时接入"]}]}}})";
  // isp0 takes four online and eight offline links on miral and miralx, and tova checks neither
  // limit. pym0 refuses two online yuv422 links, counted apart from raw12 ones. Module names are
  // case-sensitive, so six ISP@0 links are not counted against isp0.
  runCases({
      {"four online isp links pass", {"--platform", "miral", "-i", "1920x1080:30:raw12:isp@0" + repeat(",dup:0", 3)},
       kSupport, ""},
      {"five online isp links", {"--platform", "miral", "-i", fiveOnline}, onlineError, ""},
      {"inherited extra-check", {"--platform", "miralx", "-i", fiveOnline}, onlineError, ""},
      {"no extra-check on tova", {"--platform", "tova", "-i", fiveOnline}, kSupport, ""},
      {"nine offline isp links", {"--platform", "miral", "-i", "1920x1080:30:raw12:pym@0_isp@0" + repeat(",dup:0", 8)},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[{"type":2,"msg":["isp0 offline x9，最大支持是8"]}]}}})",
       ""},
      {"eight offline isp links pass",
       {"--platform", "miral", "-i", "1920x1080:30:raw12:pym@0_isp@0" + repeat(",dup:0", 7)}, kSupport, ""},
      {"two online yuv422 pym links", {"--platform", "miral", "-i", "1920x1080:30:yuv422:pym@0,dup:0"}, pymError, ""},
      {"online and yuv422 counted apart",
       {"--platform", "miral", "-i", "1920x1080:30:raw12:pym@0,dup:0,1920x1080:30:yuv422:isp@0_pym@0,dup:2"},
       pymError, ""},
      {"one yuv422 among three online",
       {"--platform", "miral", "-i", "1920x1080:30:raw12:pym@0,dup:0,1920x1080:30:yuv422:pym@0"}, kSupport, ""},
      {"upper-case names are other modules", {"--platform", "miral", "-i", "1920x1080:30:raw12:ISP@0" + repeat(",dup:0", 5)},
       kSupport, ""},
  });
}

// The tips option adds type 0 lines with each checked value, and debug writes lines to standard
// error. A width of -1920 taken as unsigned 64-bit becomes 2^64 − 1920 = 18446744073709549696. Its
// bandwidth, 2^64 − 1920 × 1080 × 30, wraps to 18446744073647343616.
TEST(KelvoEstimateTest, PoliciesOnTheCommandLine) {
  // Four k4K streams on isp0 need 4 × 248,832,000 = 995.328M, which passes but exceeds the warning
  // of 995.328M × 0.9 = 895.7952M. On mipirx0 each raw12 stream needs 248,832,000 × 12 =
  // 2.985984G. Six need 17.915904G, under 4 lanes × 4.5G = 18G, so only the stream count fails.
  // Seven need 20.901888G and fail both checks.
  runCases({
      {"equal to the bandwidth watermark err, above warn", {"--platform", "miral", "-i", k4K + "isp@0" + repeat(",dup:0", 3)},
       R"({"code":0,"msg":"SUPPORT","data":{"result":{"items":[{"type":1,"msg":["超过isp0警告水位","当前995.328M > 警告895.7952M"]}]}}})",
       ""},
      {"six mipirx streams fit the lanes", {"--platform", "miral", "-i", k4K + "mipirx@0" + repeat(",dup:0", 5)},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[{"type":2,"msg":["过多通路连接到mipirx0","当前需求6 > 最大4"]}]}}})",
       ""},
      {"seven mipirx streams exceed the lanes", {"--platform", "miral", "-i", k4K + "mipirx@0" + repeat(",dup:0", 6)},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[{"type":2,"msg":["过多通路连接到mipirx0","当前需求7 > 最大4"]},)"
       R"({"type":2,"msg":["mipirx0带宽不够","当前需求20.901888G > 最大18G"]}]}}})",
       ""},
      {"tips and debug on tova cim",
       {"--platform", "tova", "-i", "1920x1080:30:raw12:cim@1", "--opts", "debug,tips"},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[)"
       R"({"type":0,"msg":["cim:当前1，最大1"]},)"
       R"({"type":2,"msg":["无效cim1","当前1 >= 最大1"]},)"
       R"({"type":0,"msg":["cim:当前[1]，mdIds[0]"]},)"
       R"({"type":2,"msg":["无效cim1","当前[1]不属于[0]"]},)"
       R"({"type":0,"msg":["cim1:当前1，最大8"]},)"
       R"({"type":0,"msg":["cim1:当前1920，最大4096"]},)"
       R"({"type":0,"msg":["cim1:当前1080，最大4096"]},)"
       R"({"type":0,"msg":["cim1:当前62.208M，最大650M"]}]}}})",
       "debug: cim instance max requirement 2\n"
       "debug: cim ids:[1]\n"
       "debug: cim1 chan max 1\n"
       "debug: cim1 resolution max 1920x1080\n"
       "debug: cim1 bandwidth requirement 62208000\n"},
      {"nodebug switches debug on", {"--platform", "tova", "-i", "1920x1080:30:raw12:cimdma@0", "--opts", "nodebug"},
       kSupport,
       "debug: cimdma instance max requirement 1\n"
       "debug: cimdma ids:[0]\n"
       "debug: cimdma0 chan max 1\n"
       "debug: cimdma0 resolution max 1920x1080\n"
       "debug: cimdma0 bandwidth requirement 62208000\n"},
      {"DEBUG does not", {"--platform", "tova", "-i", "1920x1080:30:raw12:cimdma@0", "--opts", "DEBUG"}, kSupport, ""},
      {"the largest id", {"--platform", "miral", "-i", "1920x1080:30:raw12:cim@2147483647", "--opts", "debug"},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[)"
       R"({"type":2,"msg":["无效cim2147483647","当前2.147483647G >= 最大5"]},)"
       R"({"type":2,"msg":["无效cim2147483647","当前[2147483647]不属于[0, 1, 4]"]}]}}})",
       "debug: cim instance max requirement -2147483648\n"
       "debug: cim ids:[2147483647]\n"
       "debug: cim2147483647 chan max 1\n"
       "debug: cim2147483647 resolution max 1920x1080\n"
       "debug: cim2147483647 bandwidth requirement 62208000\n"},
      {"a negative width wraps", {"--platform", "miral", "-i", "-1920x1080:30:raw12:cim@0", "--opts", "debug"},
       R"({"code":1,"msg":"UNSUPPORT","data":{"result":{"items":[)"
       R"({"type":2,"msg":["cim宽度太大","当前需求18446744073.7095G > 最大5696"]},)"
       R"({"type":2,"msg":["cim0带宽不够","当前需求18446744073.6473G > 最大600M"]}]}}})",
       "debug: cim instance max requirement 1\n"
       "debug: cim ids:[0]\n"
       "debug: cim0 chan max 1\n"
       "debug: cim0 resolution max -1920x1080\n"
       "debug: cim0 bandwidth requirement 18446744073647343616\n"},
  });
}

TEST(KelvoEstimateTest, FindingsFollowTheEcho) {
  // The command word follows the options here, and without --no-fmt the document is indented.
  ProgramResult result = runKelvo({"--platform", "miral", "-i", "1920x1080:30:yuv422:pym@0,dup:0", "--opts",
                                   "with-usecase", "estimate"});
  auto document = nlohmann::ordered_json::parse(result.out);
  EXPECT_EQ(keysOf(document), (std::vector<std::string>{"code", "msg", "data"}));
  // With with-usecase, the echoed use case comes before the findings under data.
  EXPECT_EQ(keysOf(document["data"]), (std::vector<std::string>{"usecase", "result"}));
  // Indented output ends with the closing brace and two line feeds.
  EXPECT_EQ(result.out.substr(result.out.size() - 3), "}\n\n");
}

namespace {

// One miral input and the code its document must carry.
struct HostileCase {
  const char* name;
  std::string input;
  int code;
};

// Every input must yield a document and exit 0 with no signal. parse is told not to throw, so
// non-JSON output becomes a discarded value. The ASSERT then stops at that case, naming it.
void expectAnswers(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    ProgramResult result = runKelvo({"--platform", "miral", "-i", c.input, "--no-fmt", "estimate"});
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_EQ(result.signal, 0) << c.name;
    auto document = nlohmann::ordered_json::parse(result.out, nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << c.name;
    EXPECT_EQ(document["code"], c.code) << c.name;
  }
}

}  // namespace

TEST(KelvoEstimateTest, HostileInputsAnswerAndExit) {
  // Numbers too large for their fields are reported as invalid input (-2), while control bytes in
  // a module name are accepted (0).
  expectAnswers({
      {"huge numbers", "99999999999999999999999x1:30:raw12:cim@0", -2},
      {"huge link frame rate", "1x1:30:raw12:cim@0?fps=99999999999999999999", -2},
      {"control bytes", std::string("1x1:1:raw12:c\x01\x02\x7f@0"), 0},
  });
}

// A Windows command line holds at most 32,767 characters.
TEST(KelvoEstimatePosixOnlyTest, InputsLongerThanAWindowsCommandLine) {
  // On Linux with 4 KiB pages, one argument may hold 128 KiB including its terminating NUL, so 128
  // × 1024 − 1 characters is the longest that can be passed. Plain text is invalid and plain
  // commas pass. The 20,000 copies and the long chain are refused with code 1.
  expectAnswers({
      {"128 KiB of text", std::string(128 * 1024 - 1, 'x'), -2},
      {"128 KiB of commas", std::string(128 * 1024 - 1, ','), 0},
      {"many copies", "1920x1080:30:raw12:mipirx@0-cim@0-isp@0-pym@0" + repeat(",dup:0", 20000), 1},
      {"copies of copies", "1x1:1:raw12:cim@0,dup:0" + repeat(",dup:1", 20000), 1},
      {"long chain", "1x1:30:raw12:" + repeat("cim@0-", 20000) + "cim@1", 1},
  });
}
