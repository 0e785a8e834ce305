// Read-only member lookup that reports a missing key instead of asserting.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The member `key` of the object `value`. A missing key raises type_error 1000
// "can not find key:<key> from:<compact object>"; a value that is not an
// object raises type_error 305, as the library's own operator[] would.
const nlohmann::ordered_json& readOnlyLookup(const nlohmann::ordered_json& value,
                                             const std::string& key);
