/*
 * Serializes with nlohmann dump, ASCII escaping off and the replace error handler; only the indent
 * and the trailing line feeds differ between the two forms.
 */
#include "cli/print_document.h"

#include <nlohmann/json.hpp>

std::string formatDocument(const nlohmann::ordered_json& document, bool compact) {
  const auto replace = nlohmann::ordered_json::error_handler_t::replace;
  if (compact) return document.dump(-1, ' ', false, replace) + "\n";
  return document.dump(4, ' ', false, replace) + "\n\n";
}
