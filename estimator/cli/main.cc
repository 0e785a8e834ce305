/*
 * Sets up console output before kelvoMain can write anything, and returns kelvoMain's status.
 */
#include "cli/console_output.h"
#include "cli/kelvo_main.h"

int main(int argc, char** argv) {
  useUtf8ConsoleOutput();
  return kelvoMain(argc, argv);
}
