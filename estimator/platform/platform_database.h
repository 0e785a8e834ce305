// The built-in platform database, compiled into the program as JSON text.
#pragma once

#include <string>
#include <vector>

// NUL-terminated UTF-8 JSON text; constant for the life of the process.
extern const char* const platformDatabaseText;

// The platform names of the text, in text order. Parses afresh on each call.
std::vector<std::string> listPlatforms();
