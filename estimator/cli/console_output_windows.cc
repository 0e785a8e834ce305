#include "cli/console_output.h"

// <windows.h> stays in this file: it defines macros such as ERROR that
// collide with names used across the estimator.
#include <windows.h>

void useUtf8ConsoleOutput() {
  // Only a console has a code page; for a pipe or a file this fails and the
  // bytes pass through unchanged, which is what a reader of UTF-8 wants.
  SetConsoleOutputCP(CP_UTF8);
}
