/*
 * Checks windowsErrorText and windowsErrorAbout against one table of messages. A lone "%1" is
 * filled with the path. Any other use of '%', or a message left empty once trimmed, falls back to
 * "system error CODE". The about form puts the path in front only when the message did not name
 * it.
 */
#include "windows_error_text.h"

#include <gtest/gtest.h>

namespace {

struct ErrorTextCase {
  const char* name;
  std::wstring message;
  unsigned long code;
  std::wstring text;
  std::wstring about;  // the same, naming the path once
};

TEST(WindowsErrorTextTest, FillsThePathOrLeavesTheMessageOut) {
  // The path itself holds "%1", so a result that still shows it unchanged proves the filler never
  // rescans what it inserted.
  const std::wstring path = L"C:\\100%1 tools\\wirlo.exe";
  // Trailing "\r\n" and full stops are cut. "%12" and "%1!d!" are not insert 1, since a digit or
  // '!' after "%1" makes fillPath reject the whole message.
  const ErrorTextCase cases[] = {
      {"plain message", L"Access denied.\r\n", 5, L"Access denied (error 5)",
       path + L": Access denied (error 5)"},
      {"path insert", L"Bad EXE format for %1.\r\n", 193,
       L"Bad EXE format for " + path + L" (error 193)",
       L"Bad EXE format for " + path + L" (error 193)"},
      {"path insert first", L"%1 is not a valid Win32 application.\r\n", 193,
       path + L" is not a valid Win32 application (error 193)",
       path + L" is not a valid Win32 application (error 193)"},
      {"path insert first and at the very end", L"%1 is not %1", 193,
       path + L" is not " + path + L" (error 193)", path + L" is not " + path + L" (error 193)"},
      {"second insert", L"Cannot copy %1 to %2.\r\n", 1, L"system error 1",
       path + L": system error 1"},
      {"insert 12 is not insert 1", L"Message %12 missing.", 2, L"system error 2",
       path + L": system error 2"},
      {"insert with a format", L"Code %1!d! unknown.", 3, L"system error 3",
       path + L": system error 3"},
      {"formatting escape", L"First line%nsecond line", 4, L"system error 4",
       path + L": system error 4"},
      {"literal percent escape", L"100%% done", 6, L"system error 6", path + L": system error 6"},
      {"percent at the very end", L"Broken %", 7, L"system error 7", path + L": system error 7"},
      {"no message", L"", 8, L"system error 8", path + L": system error 8"},
      {"only line ends and a full stop", L".\r\n", 9, L"system error 9",
       path + L": system error 9"},
  };
  for (const ErrorTextCase& c : cases) {
    EXPECT_EQ(windowsErrorText(c.message, path, c.code), c.text) << c.name;
    EXPECT_EQ(windowsErrorAbout(path, c.message, c.code), c.about) << c.name;
  }
}

}  // namespace
