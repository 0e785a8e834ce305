// The POSIX way of starting the board tool: posix_spawn on the path the
// lookup found, a close-on-exec pipe for captured output, waitpid for the
// end. See process_runner.h for the contract.
#pragma once

#include "process_runner.h"

class PosixProcessRunner : public ProcessRunner {
 public:
  ChildEnd run(const std::string& program, const std::vector<std::string>& args,
               OutputSink* capture) override;
};
