// The "query" command: what the modules of one platform, or of every
// platform for "*", can do, as the resolved database holds them.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Keeps the top-level entries of a platform object that a filter names:
// "basic" keeps them all, any other filter at most the one equal to it.
class QueryFilter {
 public:
  explicit QueryFilter(std::string filter) : filter_(std::move(filter)) {}

  // Appends {name: selection} to `data` when the filter selects anything of
  // the platform `name`; a name the database lacks selects nothing.
  void collect(std::string name, nlohmann::ordered_json& data) const;

  // The selected entries in the platform object's order, or null when none.
  static nlohmann::ordered_json select(const nlohmann::ordered_json& platformObject,
                                       std::string filter);

 private:
  std::string filter_;
};

// {"code": 0 or 1, "msg": "OKAY|UNSUPPORT platform:'P' with filter:'F'",
//  "data": [...] only when something was selected}
nlohmann::ordered_json runQuery(std::string platform, std::string filter);
