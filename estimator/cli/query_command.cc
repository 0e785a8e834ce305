/*
 * Answers the query command from the resolved platform database. runQuery calls collect for one
 * platform, or for every key of the "*" database object, and collect stores what select picks from
 * that platform's object under the platform's name. The verdict is code 0 when at least one
 * platform gave a selection, else 1 with no "data".
 */
#include "cli/query_command.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/platform_entry.h"

using nlohmann::ordered_json;

void QueryFilter::collect(std::string name, ordered_json& data) const {
  ordered_json platformObject = PlatformEntry::get(name).data();
  ordered_json selection = select(platformObject, filter_);
  // A name the database lacks, or a filter matching no key, gives null and appends nothing.
  if (selection.is_null()) return;
  ordered_json element;
  element[name] = std::move(selection);
  data.push_back(std::move(element));
}

ordered_json QueryFilter::select(const ordered_json& platformObject, std::string filter) {
  ordered_json selection;
  if (!platformObject.is_object()) return selection;
  for (auto entry = platformObject.begin(); entry != platformObject.end(); ++entry) {
    if (filter == "basic" || filter == entry.key()) selection[entry.key()] = entry.value();
  }
  return selection;
}

ordered_json runQuery(std::string platform, std::string filter) {
  QueryFilter queryFilter(filter);
  ordered_json data;
  if (platform == "*") {
    const ordered_json database = PlatformEntry::get("*").data();
    for (auto entry = database.begin(); entry != database.end(); ++entry) {
      queryFilter.collect(entry.key(), data);
    }
  } else {
    queryFilter.collect(platform, data);
  }

  const bool found = !data.empty();
  const std::string message = std::string(found ? "OKAY" : "UNSUPPORT") + " platform:'" +
                              platform + "' with filter:'" + filter + "'";
  const int32_t code = found ? 0 : 1;

  ordered_json document;
  document["code"] = code;
  document["msg"] = message;
  if (found) document["data"] = data;
  return document;
}
