/*
 * Keeps the tips switch in one file-local bool, set and read only through setTips and isTips.
 */
#include "checkers/tips_flag.h"

namespace estimate {
namespace {

bool tips = false;

}  // namespace

void setTips(bool on) { tips = on; }

bool isTips() { return tips; }

}  // namespace estimate
