// The POSIX way of starting the board tool: posix_spawn on the path the
// lookup found, a close-on-exec pipe for captured output read while the tool
// runs (posix_output_reader.h), waitpid for the end. See process_runner.h
// for the contract. A run never starts with descriptor 0, 1 or 2 closed:
// where this process has one closed, the child gets /dev/null in its place.
//
// Making one sets SIGCHLD back to its default disposition for the whole
// process, so a run's ending can be learned; a program makes its runner
// before it starts any other child. When the ending still cannot be learned
// (SIGCHLD ignored again later), the run ends as ChildEnd::How::kUnknown,
// never as an exit status.
#pragma once

#include "process_runner.h"

class PosixProcessRunner : public ProcessRunner {
 public:
  PosixProcessRunner();
  ChildEnd run(const std::string& program, const std::vector<std::string>& args,
               OutputSink* capture) override;
};
