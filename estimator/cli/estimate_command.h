// The "estimate" command: checks the use cases of an input text against a
// platform's limits and answers one verdict document.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "usecase/request.h"

// {"code": 0|1|-1|-2, "msg": ..., "data": {"usecase": ..., "result": ...}}
// "opts" switches on the process-wide debug and tips flags and the echo of
// the parsed request ("with-usecase"), each found as a substring.
nlohmann::ordered_json runEstimate(std::string platform, std::string input, std::string opts);

// The echo of a request: {"platform": ..., "items": [...]}.
nlohmann::ordered_json useCaseJson(const estimate::Request& request);

// The texts joined with ",", nothing at either end.
std::string joinNames(const std::vector<std::string>& names);
