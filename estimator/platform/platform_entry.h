// One platform's resolved description, handed out by a process-wide registry.
//
// get() makes an entry on first use and keeps it until exit; references stay
// valid. data() parses and resolves the database on first call (applying each
// platform's "base" as a JSON merge patch) and caches a known name; a name the
// database lacks stays null and is resolved again on every call. The accessors
// use one thread only; get() alone is guarded by the registry mutex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class PlatformEntry {
 public:
  PlatformEntry() = default;
  ~PlatformEntry() = default;

  static PlatformEntry& get(const std::string& name);

  // The platform's object, the whole database for "*", null for other names.
  const nlohmann::ordered_json& data();

  bool hasModule(std::string module);
  nlohmann::ordered_json module(std::string module);  // null when absent
  bool hasAttr(std::string module, std::string attribute);
  // Null when the module is absent; a missing attribute raises type_error 1000.
  nlohmann::ordered_json attr(std::string module, std::string attribute);
  // Instance count: greatest "ids" element + 1, else "value", else 1.
  uint32_t num(std::string module);
  // Instance ids: "ids" as listed, else 0 .. "value"-1, else empty.
  std::vector<int32_t> ids(std::string module);

  nlohmann::ordered_json resolved;
  std::string name;
};
