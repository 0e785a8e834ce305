// How a command's result document is written to standard output.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Compact form and one line feed, or indented by 4 and two line feeds.
// Bytes that are not valid UTF-8 are written as U+FFFD, so every document
// stays valid JSON whatever the command line held.
std::string formatDocument(const nlohmann::ordered_json& document, bool compact);
