#include "windows_search_path.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
  const char* name;
  std::wstring path;
  std::vector<std::wstring> folders;
};

// Each row is a PATH value and the folders it must split into. Each row gets its own EXPECT, so
// every failing row is reported by name.
TEST(WindowsSearchPathTest, SplitsOnSemicolonsOutsideQuotesAndDropsTheQuotes) {
  // In "quotes inside an entry", the quotes around ;x hide that ';' and then vanish, giving
  // tools;x\bin. In "lone quote at the end", the open quote adds nothing, so no entry follows
  // C:\a.
  const SplitCase cases[] = {
      {"nothing", L"", {}},
      {"one folder", L"C:\\tools", {L"C:\\tools"}},
      {"two folders", L"C:\\a;D:\\b", {L"C:\\a", L"D:\\b"}},
      {"empty entries and only semicolons", L";;C:\\a;;;D:\\b;", {L"C:\\a", L"D:\\b"}},
      {"trailing semicolon", L"C:\\a;", {L"C:\\a"}},
      {"quoted folder with blanks", L"\"C:\\Program Files\\x\";C:\\b",
       {L"C:\\Program Files\\x", L"C:\\b"}},
      {"quoted folder holding a semicolon", L"C:\\a;\"C:\\tools;x\";C:\\b",
       {L"C:\\a", L"C:\\tools;x", L"C:\\b"}},
      {"quotes inside an entry", L"C:\\to\"ols;x\"\\bin;C:\\b", {L"C:\\tools;x\\bin", L"C:\\b"}},
      {"empty quotes name no folder", L"\"\";C:\\a;\"\"", {L"C:\\a"}},
      {"unbalanced quote runs to the end", L"C:\\a;\"C:\\b;C:\\c", {L"C:\\a", L"C:\\b;C:\\c"}},
      {"lone quote at the end", L"C:\\a;\"", {L"C:\\a"}},
      {"blanks are kept", L" C:\\a ; ", {L" C:\\a ", L" "}},
      {"non-ASCII folder", L"C:\\\u5e73\u53f0;C:\\b", {L"C:\\\u5e73\u53f0", L"C:\\b"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(windowsSearchPathFolders(c.path), c.folders) << c.name;
  }
}

}  // namespace
