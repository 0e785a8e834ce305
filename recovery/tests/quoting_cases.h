// Arguments that a Windows command line must carry unchanged, each with the
// text it has to stand as in that line. Shared by the quoting unit test and
// the round trip through real Windows processes.
#pragma once

#include <string>
#include <vector>

struct QuotingCase {
  const char* name;
  std::string argument;
  std::string quoted;
};

inline const std::vector<QuotingCase>& quotingCases() {
  static const std::vector<QuotingCase> cases = {
      {"plain", "--select", "--select"},
      {"empty", "", "\"\""},
      {"blank inside", "a b", "\"a b\""},
      {"only blanks", "   ", "\"   \""},
      {"tab", "a\tb", "\"a\tb\""},
      {"line feed", "a\nb", "\"a\nb\""},
      {"vertical tab", "a\vb", "\"a\vb\""},
      {"lone quote", "\"", "\"\\\"\""},
      {"quotes inside", "say \"hi\"", "\"say \\\"hi\\\"\""},
      {"backslashes without quote stay single", "C:\\dir\\file.bin", "C:\\dir\\file.bin"},
      {"trailing backslash without quoting", "C:\\dir\\", "C:\\dir\\"},
      {"trailing backslash when quoted", "C:\\my dir\\", "\"C:\\my dir\\\\\""},
      {"two trailing backslashes when quoted", "a b\\\\", "\"a b\\\\\\\\\""},
      {"backslash before quote", "a\\\"b", "\"a\\\\\\\"b\""},
      {"two backslashes before quote", "a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
      {"backslashes inside quoted text", "a\\\\b c", "\"a\\\\b c\""},
      {"environment reference", "%PATH%", "%PATH%"},
      {"shell operators", "&|<>^", "&|<>^"},
      {"shell operators with blanks", "a & b | c < d > e ^ f", "\"a & b | c < d > e ^ f\""},
      {"wildcards", "*.bin", "*.bin"},
      {"non-ASCII", "\xe5\xb9\xb3\xe5\x8f\xb0 b\xc3\xbc""cher", "\"\xe5\xb9\xb3\xe5\x8f\xb0 b\xc3\xbc""cher\""},
      {"single quotes", "'a'", "'a'"},
  };
  return cases;
}
