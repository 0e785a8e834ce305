/*
 * Keeps the debug switch in one file-local bool, set and read only through setDebug and isDebug.
 */
#include "checkers/debug_flag.h"

namespace estimate {
namespace {

bool debug = false;

}  // namespace

void setDebug(bool on) { debug = on; }

bool isDebug() { return debug; }

}  // namespace estimate
