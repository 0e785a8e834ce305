/*
 * Checks that each argument is quoted by the shared C runtime cases, and that the program token is
 * quoted whole.
 */
#include "windows_command_line.h"

#include <gtest/gtest.h>

#include "tests/quoting_cases.h"

namespace {

TEST(WindowsCommandLineTest, QuotesEachArgumentByTheCRuntimeRules) {
  for (const QuotingCase& c : quotingCases()) {
    EXPECT_EQ(quoteWindowsArgument(c.argument), c.quoted) << c.name;
  }
}

TEST(WindowsCommandLineTest, ProgramIsQuotedWithoutEscapesAndArgumentsFollowAfterOneBlank) {
  EXPECT_EQ(windowsCommandLine("C:\\Program Files\\wirlo.exe", {}),
            "\"C:\\Program Files\\wirlo.exe\"");
  // The empty argument becomes two quotes, and the backslash ending "a b\" is doubled because the
  // closing quote follows it.
  EXPECT_EQ(windowsCommandLine("C:\\t\\wirlo.exe", {"--select", "", "a b\\"}),
            "\"C:\\t\\wirlo.exe\" --select \"\" \"a b\\\\\"");
}

}  // namespace
