/*
 * Stores the module name that both name() and module() return.
 */
#include "checkers/checker.h"

#include <utility>

namespace estimate {

Checker::Checker(std::string module) : module_(std::move(module)) {}

Checker::~Checker() = default;

std::string Checker::name() const { return module_; }

}  // namespace estimate
