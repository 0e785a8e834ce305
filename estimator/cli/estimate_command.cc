#include "cli/estimate_command.h"

// Not wired yet: until the checks exist the word answers as no command.
nlohmann::ordered_json runEstimate(std::string, std::string, std::string) { return nullptr; }

nlohmann::ordered_json useCaseJson(const estimate::Request&) { return nullptr; }

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += ",";
    joined += names[i];
  }
  return joined;
}
