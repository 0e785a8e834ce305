#include "console_output.h"

// A POSIX terminal takes the bytes as they are.
void useUtf8ConsoleOutput() {}
