// Message texts for findings. Findings are always composed in Chinese; no
// option or request selects another language.
#pragma once

#include <string>

#include "messages/message_table.h"

namespace estimate {

inline std::string findingText(const std::string& key) { return tr(key, "zh_CN"); }

}  // namespace estimate
