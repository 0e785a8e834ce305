// The seven-line help text, with the revision the program was built from.
#pragma once

#include <string>

std::string helpText();
