/*
 * Looks up the module's "extra-check" attribute in the platform entry and reads its "value" member
 * as a 32-bit integer; a missing attribute returns false before "value" is looked up.
 */
#include "checkers/extra_check.h"

#include <cstdint>

#include "platform/json_lookup.h"
#include "platform/platform_entry.h"

namespace estimate {

bool isExtraCheckOn(const std::string& platform, const std::string& module) {
  PlatformEntry& entry = PlatformEntry::get(platform);
  if (!entry.hasAttr(module, "extra-check")) {
    return false;
  }
  const nlohmann::ordered_json attr = entry.attr(module, "extra-check");
  return readOnlyLookup(attr, "value").get<int32_t>() != 0;
}

}  // namespace estimate
