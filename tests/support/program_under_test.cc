/*
 * Picks the executable: a set, non-empty environment variable overrides the compiled-in path.
 */
#include "program_under_test.h"

#include <cstdlib>

std::string programUnderTest(const char* variable, const char* builtPath) {
  const char* chosen = std::getenv(variable);
  return chosen != nullptr && *chosen != '\0' ? chosen : builtPath;
}
