// Process-wide switch that makes every policy write its one debug line on
// standard error before the policies check anything. False at start; the
// estimate command only ever turns it on, before any checker runs.
#pragma once

namespace estimate {

void setDebug(bool on);
bool isDebug();

}  // namespace estimate
