/*
 * Checks parseInput by rendering each accepted request with describe() and comparing the text.
 * Rejected inputs must give false, a failing element must keep the use cases parsed before it, and
 * number and data type edge cases are tested directly on parseFps and parseDataType. Each case
 * uses a fresh Request, so dup indices count only within that input.
 */
#include "usecase/input_parser.h"

#include <gtest/gtest.h>

#include <sstream>

using estimate::Request;

namespace {

// A compact picture of what the parser produced, one use case per line:
// "WxH fps dt | name@id/mode/fps ...".
std::string describe(const Request& request) {
  // The data type is printed as its integer, so raw12 shows as 0 and yuv422 as 3.
  std::ostringstream out;
  for (const auto& useCase : request.items()) {
    out << useCase.res.w << "x" << useCase.res.h << " " << useCase.fps << " " << useCase.dt << " |";
    for (const auto& link : useCase.linkInfo.links) {
      out << " " << link.ipName << "@" << link.ipId << "/" << link.runMode << "/" << link.fps;
    }
    out << "\n";
  }
  return out.str();
}

const std::string kU = "3840x2160:30:raw12:mipirx@0";
const std::string kUDescribed = "3840x2160 30 0 | mipirx@0/0/0\n";
const std::string kChainPrefix = "3840x2160:30:raw12:";

}  // namespace

TEST(InputParserTest, ValidInputs) {
  struct Case {
    std::string input;
    std::string described;
  };
  // "dup:0" copies the whole four-link use case, so the same line appears twice.
  const std::string four = "3840x2160 30 0 | mipirx@0/0/0 cim@0/0/0 isp@0/0/0 pym@0/0/0\n";
  // "dup:0x" passes because text after the number is ignored. Leading blanks and "+" are allowed
  // in numbers. "?FPS=25", "?rate=25" and other malformed queries give fps 0 rather than failing.
  // "ISP@1_ cim@2" keeps the name's case and its leading space. An empty name before "@" is
  // accepted.
  const Case cases[] = {
      {"", ""},
      {",,", ""},
      {"3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0", four + four},
      {kU + ",dup:0,dup:1", kUDescribed + kUDescribed + kUDescribed},
      {kU + ",dup:0x", kUDescribed + kUDescribed},
      {",," + kU + ",", kUDescribed},
      {"3840x 2160: +30:Raw12:mipirx@ 0", kUDescribed},
      {"3840x2160:30fps:raw12:mipirx@0", kUDescribed},
      {"3840x2160:-1:raw12:mipirx@0", "3840x2160 4294967295 0 | mipirx@0/0/0\n"},
      {"-1920x1080:0:yuv422:cim@+3", "-1920x1080 0 3 | cim@3/0/0\n"},
      {"1x1:1:RAW16:a@1,1x1:1:raw24:a@1", "1x1 1 1 | a@1/0/0\n1x1 1 2 | a@1/0/0\n"},
      {kChainPrefix + "mipirx@2147483647", "3840x2160 30 0 | mipirx@2147483647/0/0\n"},
      {kChainPrefix + "mipirx@0?fps=25", "3840x2160 30 0 | mipirx@0/0/25\n"},
      {kChainPrefix + "mipirx@0?FPS=25", kUDescribed},
      {kChainPrefix + "mipirx@0?fps=25?x", kUDescribed},
      {kChainPrefix + "mipirx@0?rate=25", kUDescribed},
      {kChainPrefix + "mipirx@0?fps", kUDescribed},
      {kChainPrefix + "mipirx@0?fps=25=1", kUDescribed},
      {kChainPrefix + "mipirx@0-cim@0_isp@0-pym@0",
       "3840x2160 30 0 | mipirx@0/0/0 cim@0/0/0 isp@0/1/0 pym@0/0/0\n"},
      {kChainPrefix + "mipirx@0-isp@0_isp@0", "3840x2160 30 0 | mipirx@0/0/0 isp@0/0/0 isp@0/0/0\n"},
      {kChainPrefix + "isp@0_isp@0", "3840x2160 30 0 | isp@0/0/0 isp@0/0/0\n"},
      {kChainPrefix + "isp@0_cim@10-cim@1", "3840x2160 30 0 | isp@0/0/0 cim@10/1/0 cim@1/1/0\n"},
      {kChainPrefix + "@0", "3840x2160 30 0 | @0/0/0\n"},
      {kChainPrefix + "ISP@1_ cim@2", "3840x2160 30 0 | ISP@1/0/0  cim@2/1/0\n"},
  };
  // Every case gets a fresh Request, so "dup:" indices start from zero.
  for (const Case& c : cases) {
    Request request("miral");
    EXPECT_TRUE(parseInput(c.input, request)) << c.input;
    EXPECT_EQ(describe(request), c.described) << c.input;
  }
}

TEST(InputParserTest, InvalidInputs) {
  // The rejections cover dup indices that are missing, negative or out of range, extra fields, and
  // the upper-case "DUP:" and "X". They also cover numbers outside the 32-bit range, an empty
  // chain, empty links, a second "@", an empty or non-numeric fps, and unknown data types.
  const std::string cases[] = {
      "dup:0",
      kU + ",dup:1",
      kU + ",dup:-1",
      kU + ",dup:",
      kU + ",dup:0:1",
      kU + ",dup:x",
      kU + ",dup:99999999999",
      kU + ",DUP:0",
      kU + ", dup:0",
      "3840X2160:30:raw12:mipirx@0",
      "3840x2160x1:30:raw12:mipirx@0",
      "3840x:30:raw12:mipirx@0",
      "x2160:30:raw12:mipirx@0",
      "3840x2160::raw12:mipirx@0",
      "3840x2160:30: raw12:mipirx@0",
      "3840x2160:30:raw10:mipirx@0",
      "3840x2160:30:raw12:mipirx@0:x",
      "3840x2160:30:raw12",
      "2147483648x1:30:raw12:mipirx@0",
      "1x-2147483649:30:raw12:mipirx@0",
      kChainPrefix,
      kChainPrefix + "mipirx@0-",
      kChainPrefix + "mipirx",
      kChainPrefix + "mipirx@0@1",
      kChainPrefix + "mipirx@0--cim@0",
      kChainPrefix + "mipirx@2147483648",
      kChainPrefix + "mipirx@0?fps=",
      kChainPrefix + "mipirx@0?fps=x",
      "abc",
      kChainPrefix + "cim@-3",  // "-" always separates links
  };
  // A false result may come from a failed check or from a caught exception; both look the same
  // here.
  for (const std::string& input : cases) {
    Request request("miral");
    EXPECT_FALSE(parseInput(input, request)) << input;
  }
}

TEST(InputParserTest, FailureKeepsEarlierUseCases) {
  Request request("miral");
  // "bad" fails after the first use case is appended, so the request keeps it and the third
  // element is never parsed.
  EXPECT_FALSE(parseInput(kU + ",bad," + kU, request));
  EXPECT_EQ(describe(request), kUDescribed);
}

// Calling parseFps directly lets its exceptions reach the test instead of being caught by
// parseInput.
TEST(InputParserTest, NumberEdges) {
  uint32_t fps = 0;
  // The lowest 32-bit value is accepted, and its bit pattern reads as 2147483648 unsigned.
  EXPECT_TRUE(parseFps("-2147483648", fps));
  EXPECT_EQ(fps, 2147483648u);
  EXPECT_TRUE(parseFps(" \t\n\v\f\r7", fps));
  EXPECT_EQ(fps, 7u);
  // One past the signed maximum throws, and so does a sign that is not followed directly by a
  // digit.
  EXPECT_THROW(parseFps("2147483648", fps), std::exception);
  EXPECT_THROW(parseFps("+", fps), std::exception);
  EXPECT_THROW(parseFps(" - 1", fps), std::exception);

  estimate::DataType dt{};
  EXPECT_TRUE(parseDataType("yUv422", dt));
  EXPECT_EQ(dt, estimate::YUV422);
  try {
    parseDataType("raw10", dt);
    FAIL() << "raw10 must be rejected";
  } catch (const std::exception& error) {
    // The message starts with "unsupport dt:" followed by the input as given.
    EXPECT_EQ(std::string(error.what()).rfind("unsupport dt:", 0), 0u) << error.what();
  }
}
