// Process-wide switch that makes every policy comparison add a TIPS finding
// showing the compared figure and its limit. False at start; the estimate
// command only ever turns it on, before any checker runs.
#pragma once

namespace estimate {

void setTips(bool on);
bool isTips();

}  // namespace estimate
