/*
 * Looks up an object member without inserting, raising library type_errors for a non-object or a
 * missing key.
 */
#include "platform/json_lookup.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

const ordered_json& readOnlyLookup(const ordered_json& value, const std::string& key) {
  if (!value.is_object()) {
    throw ordered_json::type_error::create(
        305, std::string("cannot use operator[] with a string argument with ") + value.type_name(),
        nullptr);
  }
  auto member = value.find(key);
  if (member == value.end()) {
    throw ordered_json::type_error::create(
        1000, "can not find key:" + key + " from:" + value.dump(-1, ' ', false, ordered_json::error_handler_t::replace),
        nullptr);
  }
  return *member;
}
