// A module checker: judges what one request asks of one hardware module of
// the request's platform and appends its findings to the request's
// IssueList. A checker holds only its module name, so nothing of one request
// reaches another.
#pragma once

#include <cstdint>
#include <string>

#include "results/issue.h"
#include "usecase/request.h"

namespace estimate {

class Checker {
 public:
  explicit Checker(std::string module);
  virtual ~Checker();

  // Appends findings. A result of 1 asks the caller to run no later checker.
  virtual int32_t check(const Request& request, IssueList& issues) const = 0;
  // Whether the request uses the module at all.
  virtual bool applies(const Request& request, IssueList& issues) const = 0;

  // The module name: both the ipName of the links it judges and the platform
  // database key of the module.
  std::string name() const;

 protected:
  const std::string& module() const { return module_; }

 private:
  const std::string module_;
};

}  // namespace estimate
