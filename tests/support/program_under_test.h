// Which build of a program an end-to-end test runs.
//
// Needs: the name of an environment variable and the path the build compiled
// in. Promises: the variable's value when it is set and not empty, so the
// same Linux test binary can run another build of the program (the Windows
// .exe under a launcher, see run_program.h); the compiled-in path otherwise.
#pragma once

#include <string>

std::string programUnderTest(const char* variable, const char* builtPath);
