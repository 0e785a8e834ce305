#include "console_output.h"

#include <windows.h>

void useUtf8ConsoleOutput() {
  // Fails, harmlessly, when standard output is a pipe or a file: the bytes
  // then pass through unchanged.
  SetConsoleOutputCP(CP_UTF8);
}
