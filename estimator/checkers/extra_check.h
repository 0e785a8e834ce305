// The platform switch for the fixed per-instance link limits of "isp" and
// "pym": the module attribute "extra-check".
#pragma once

#include <string>

namespace estimate {

// True when the module's "extra-check" value, a 32-bit integer, is not 0.
// A module without the attribute counts as 0.
bool isExtraCheckOn(const std::string& platform, const std::string& module);

}  // namespace estimate
