#include "cli/console_output.h"

// Terminals take the bytes as they come; there is no code page to choose.
void useUtf8ConsoleOutput() {}
