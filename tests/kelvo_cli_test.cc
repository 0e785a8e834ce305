// End-to-end: kelvo's option parsing, help text, command word and printing.
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "kelvo_runner.h"

namespace {

// Line 2 carries the build's revision, which a test cannot know in advance;
// it is checked on its own and spliced into the expected text.
std::string revisionLineOf(const std::string& out) {
  // Takes everything after the first newline, up to and including the second, because the length
  // second - first counts that newline. For example, "a\nbc\nd" gives first 1 and second 4, so
  // substr(2, 3) is "bc\n".
  auto first = out.find('\n');
  auto second = out.find('\n', first + 1);
  return out.substr(first + 1, second - first);
}

std::string help(const std::string& revisionLine) {
  // Expects revisionLine to end in its own newline, as the regex in the help test demands.
  return "kelvo lite support command line:\n" + revisionLine +
         "home page: docs/kelvo.md\n"
         "\t\topts: debug,tips,with-usecase\n"
         "\t\tno-fmt\n"
         "\tkelvo system --platform miralx query -f isp\n"
         "\tkelvo system --platform miralx estimate -i "
         "3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0\n";
}

// The expected --no-fmt output of query for platform tova and filter isp, all on one line. Its
// non-ASCII desc texts must come through byte for byte.
const char kTovaIspCompact[] =
    R"({"code":0,"msg":"OKAY platform:'tova' with filter:'isp'","data":[{"tova":{"isp":)"
    R"({"id":"5004","version":"v71","attrs":{)"
    R"("num":{"value":2,"desc":"实例数"},)"
    R"("max-freq":{"value":650,"unit":"M","desc":"最大工作频率"},)"
    R"("max-res":{"value":"3840x2160","unit":"pixel","desc":"最大接入尺寸"},)"
    R"("max-channel":{"value":8,"desc":"最多接入通道数量"},)"
    R"("std-cap":{"value":"2x4K@30FPS%80","desc":"标准接入能力"},)"
    R"("warn-cap":{"value":"2x4K@30FPS%90","desc":"警告接入能力"},)"
    R"("err-cap":{"value":"2x4K@30FPS","desc":"错误接入能力"}}}}}]})";

std::string indented(const std::string& compactDocument) {
  // Without --no-fmt the same document is printed with four-space indentation and followed by two
  // newlines. ordered_json keeps the keys in their written order, so the dump can be compared as
  // text.
  return nlohmann::ordered_json::parse(compactDocument).dump(4) + "\n\n";
}

}  // namespace

TEST(KelvoCliTest, HelpNamesTheRevisionAndIsPrintedEachTime) {
  ProgramResult once = runKelvo({"-h"});
  const std::string revisionLine = revisionLineOf(once.out);
  // Either a 40-digit lowercase hex commit id or the word unknown, followed by the newline.
  EXPECT_TRUE(std::regex_match(revisionLine, std::regex("git commit_id:([0-9a-f]{40}|unknown)\n")))
      << revisionLine;
  EXPECT_EQ(once.out, help(revisionLine));
  EXPECT_EQ(once.exitCode, 0);

  // Help is printed once for each -h or --help, and --no-fmt does not change it.
  ProgramResult twice = runKelvo({"--help", "-h", "--no-fmt"});
  EXPECT_EQ(twice.out, help(revisionLine) + help(revisionLine));

  ProgramResult withQuery = runKelvo({"-h", "query", "--platform", "tova", "-f", "isp", "--no-fmt"});
  // Help does not stop the run: the query's output follows right after it.
  EXPECT_EQ(withQuery.out, help(revisionLine) + kTovaIspCompact + "\n");
}

TEST(KelvoCliTest, OptionsAndCommandWord) {
  const std::string tovaIsp = std::string(kTovaIspCompact) + "\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    bool prefixOnly;
    bool posixlyCorrect = false;
  };
  // prefixOnly compares just the start of the output, for documents too long to spell out.
  // posixlyCorrect sets POSIXLY_CORRECT=1, which makes getopt_long stop at the first word that is
  // not an option, as the last two rows show with the 'basic' filter.
  const Case cases[] = {
      {"no arguments", {}, "", false},
      {"no command word", {"--platform", "tova", "--no-fmt", "system"}, "", false},
      {"indented by default", {"--platform", "tova", "-f", "isp", "query"}, indented(kTovaIspCompact), false},
      {"abbreviated long options", {"--plat=tova", "--fil", "isp", "--no", "query"}, tovaIsp, false},
      {"-p is ignored", {"-p", "tova", "-f", "cimdma", "--no-fmt", "query"},
       "{\"code\":0,\"msg\":\"OKAY platform:'*' with filter:'cimdma'\",\"data\":[{\"tova\":{\"cimdma\":", true},
      {"last value wins", {"-f", "cim", "-f", "isp", "--platform", "miral", "--platform", "tova", "query", "--no-fmt"},
       tovaIsp, false},
      {"options after the command word", {"query", "--platform", "tova", "--no-fmt", "-f", "isp"}, tovaIsp, false},
      {"option arguments take part in the walk", {"-l", "query", "--platform", "tova", "-fisp", "--no-fmt"},
       tovaIsp, false},
      {"option moved ahead of the command word", {"query", "-f", "estimate"},
       "{\n    \"code\": 0,\n    \"msg\": \"SUPPORT\"\n}\n\n", false},
      {"first command word wins", {"estimate", "query", "--no-fmt"}, "{\"code\":0,\"msg\":\"SUPPORT\"}\n", false},
      {"query before estimate", {"--platform", "tova", "-f", "isp", "query", "estimate", "--no-fmt"}, tovaIsp, false},
      {"POSIX order keeps the filter option unparsed", {"query", "-f", "estimate", "--no-fmt"},
       "{\n    \"code\": 0,\n    \"msg\": \"OKAY platform:'*' with filter:'basic'\",\n", true, true},
      {"POSIX order stops at the first word", {"--platform", "tova", "--no-fmt", "query", "-f", "estimate"},
       "{\"code\":0,\"msg\":\"OKAY platform:'tova' with filter:'basic'\",\"data\":[{\"tova\":",
       true, true},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    if (c.posixlyCorrect) env.emplace_back("POSIXLY_CORRECT", "1");
    ProgramResult result = runKelvo(c.args, env);
    if (c.prefixOnly) {
      EXPECT_EQ(result.out.substr(0, c.out.size()), c.out) << c.name;
    } else {
      EXPECT_EQ(result.out, c.out) << c.name;
    }
    // Every row, including "no arguments", must leave standard error empty and exit with 0.
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(result.exitCode, 0) << c.name;
  }
}

TEST(KelvoCliTest, OptionErrorsAreReportedAndParsingGoesOn) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {"no-fmt takes no argument", {"--platform", "tova", "-f", "isp", "--no-fmt=1", "query"},
       indented(kTovaIspCompact)},
      {"missing argument keeps the default filter", {"--platform", "tova", "--no-fmt", "query", "-f"},
       "{\"code\":0,\"msg\":\"OKAY platform:'tova' with filter:'basic'\",\"data\":[{\"tova\":"},
      {"unknown option", {"--platform", "tova", "--bogus", "-x", "-f", "isp", "--no-fmt", "query"},
       std::string(kTovaIspCompact) + "\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = kelvoRun(c.args);
    ProgramResult result = runProgram(run);
    // Output is as if each faulty option were absent. For example, --no-fmt=1 is rejected, so the
    // output stays indented.
    EXPECT_EQ(result.out.substr(0, c.out.size()), c.out) << c.name;
    // The wording is the platform parser's own; each message names the program.
    EXPECT_EQ(result.err.substr(0, reportedProgramName(run).size() + 2), reportedProgramName(run) + ": ") << c.name;
    // The message must end in a newline, even when it reports more than one problem.
    EXPECT_EQ(result.err.back(), '\n') << c.name;
    EXPECT_EQ(result.exitCode, 0) << c.name;
  }
}

// glibc's getopt_long words its messages like this; other C runtimes differ.
TEST(KelvoCliPosixOnlyTest, GlibcParserMessages) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--bogus", "-x"}, "kelvo: unrecognized option '--bogus'\nkelvo: invalid option -- 'x'\n"},
      {{"query", "-f"}, "kelvo: option requires an argument -- 'f'\n"},
      {{"--no-fmt=1", "--help=1"},
       "kelvo: option '--no-fmt' doesn't allow an argument\nkelvo: option '--help' doesn't allow an argument\n"},
      {{"--platform"}, "kelvo: option '--platform' requires an argument\n"},
  };
  for (const Case& c : cases) {
    ProgramResult result = runKelvo(c.args);
    // One message per faulty option, in argument order, and the exit status stays 0.
    EXPECT_EQ(result.err, c.err) << testing::PrintToString(c.args);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(c.args);
  }
}

TEST(KelvoCliTest, NonAsciiArgumentsAreEchoedByteForByte) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Platform, filter and use-case texts reach the messages and data unchanged, including UTF-8
  // beyond ASCII. Each kind of input problem has its own code.
  const Case cases[] = {
      {{"query", "--platform", "平台", "-f", "é", "--no-fmt"},
       "{\"code\":1,\"msg\":\"UNSUPPORT platform:'平台' with filter:'é'\"}\n"},
      {{"estimate", "--platform", "平台", "--no-fmt"},
       "{\"code\":-1,\"msg\":\"UNSUPPORT platform ('平台'), support list is miral,miralx,tova\"}\n"},
      {{"estimate", "--platform", "tova", "-i", "é", "--no-fmt"},
       "{\"code\":-2,\"msg\":\"INVALID usecase input('é')\"}\n"},
      {{"estimate", "--platform", "miral", "-i", "8x8:30:raw12:模块@0", "--opts", "with-usecase", "--no-fmt"},
       R"({"code":0,"msg":"SUPPORT","data":{"usecase":{"platform":"miral","items":[{"res":{"w":8,"h":8},)"
       R"("fps":30,"dt":0,"linkInfo":[{"ipName":"模块","ipId":0,"runMode":0,"fps":0}]}]}}})"
       "\n"},
  };
  for (const Case& c : cases) {
    ProgramResult result = runKelvo(c.args);
    // Equality on the whole output, so any change to a non-ASCII byte is caught.
    EXPECT_EQ(result.out, c.out) << testing::PrintToString(c.args);
    EXPECT_EQ(result.err, "") << testing::PrintToString(c.args);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(c.args);
  }
}
