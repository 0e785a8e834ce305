#include "platform/platform_entry.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/json_lookup.h"
#include "platform/ordered_json_parse.h"
#include "platform/platform_database.h"

using nlohmann::ordered_json;

namespace {

// Replaces every platform that names a "base" by a copy of that base with the
// platform's own object applied as a merge patch. A base earlier in the text
// is already resolved when a later platform copies it.
void resolveBases(ordered_json& database) {
  for (auto platform = database.begin(); platform != database.end(); ++platform) {
    if (!platform.value().is_object() || !platform.value().contains("base")) continue;
    const std::string baseName = readOnlyLookup(platform.value(), "base").get<std::string>();
    ordered_json resolved = readOnlyLookup(database, baseName);
    // Moved, not copied, only now: a missing base above reports the
    // database as it stands, this platform included.
    ordered_json patch = std::move(platform.value());
    patch.erase("base");
    resolved.merge_patch(patch);
    platform.value() = std::move(resolved);
  }
}

}  // namespace

PlatformEntry& PlatformEntry::get(const std::string& name) {
  // Declared in this order so that exit destroys the map before the mutex.
  static std::mutex registryMutex;
  static std::map<std::string, PlatformEntry> registry;

  std::lock_guard<std::mutex> lock(registryMutex);
  PlatformEntry& entry = registry[name];
  if (entry.name != name) entry.name = name;
  return entry;
}

const ordered_json& PlatformEntry::data() {
  if (!resolved.is_null()) return resolved;

  ordered_json database = parseOrderedJson(platformDatabaseText);
  resolveBases(database);

  if (name == "*") {
    resolved = std::move(database);
  } else {
    auto platform = database.find(name);
    if (platform != database.end()) resolved = std::move(*platform);
  }
  return resolved;
}

bool PlatformEntry::hasModule(std::string module) {
  const ordered_json& platform = data();
  return platform.is_object() && platform.contains(module);
}

ordered_json PlatformEntry::module(std::string module) {
  if (!hasModule(module)) return nullptr;
  return readOnlyLookup(data(), module);
}

bool PlatformEntry::hasAttr(std::string module, std::string attribute) {
  if (!hasModule(module)) return false;
  const ordered_json& moduleObject = readOnlyLookup(data(), module);
  if (!moduleObject.contains("attrs")) return false;
  return readOnlyLookup(moduleObject, "attrs").contains(attribute);
}

ordered_json PlatformEntry::attr(std::string module, std::string attribute) {
  if (!hasModule(module)) return nullptr;
  return readOnlyLookup(readOnlyLookup(readOnlyLookup(data(), module), "attrs"), attribute);
}

uint32_t PlatformEntry::num(std::string module) {
  if (!hasAttr(module, "num")) return 1;
  const ordered_json num = attr(module, "num");
  if (num.contains("ids")) {
    uint32_t greatest = 0;
    for (const ordered_json& id : readOnlyLookup(num, "ids")) {
      uint32_t value = id.get<uint32_t>();
      if (value > greatest) greatest = value;
    }
    return greatest + 1U;
  }
  if (num.contains("value")) return readOnlyLookup(num, "value").get<uint32_t>();
  return 1;
}

std::vector<int32_t> PlatformEntry::ids(std::string module) {
  std::vector<int32_t> result;
  if (!hasAttr(module, "num")) return result;
  const ordered_json num = attr(module, "num");
  if (num.contains("ids")) {
    for (const ordered_json& id : readOnlyLookup(num, "ids")) {
      result.push_back(static_cast<int32_t>(id.get<uint32_t>()));
    }
  } else if (num.contains("value")) {
    const ordered_json& count = readOnlyLookup(num, "value");
    for (int32_t id = 0; ordered_json(id) < count && id < INT32_MAX; ++id) result.push_back(id);
  }
  return result;
}
