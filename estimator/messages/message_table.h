// The two-language table that finding texts are composed from.
#pragma once

#include <map>
#include <string>

// language -> message key -> text
using MessageTable = std::map<std::string, std::map<std::string, std::string>>;

// Built before main runs ("zh_CN" and "en_US", 20 keys each), read-only after.
extern const MessageTable messageTable;

// The text of `key` in `language`; the empty text for an unknown language and
// the key itself for a key the language lacks. Never changes the table.
std::string translate(const std::string& key, const std::string& language);
std::string tr(const std::string& key, const std::string& language);
