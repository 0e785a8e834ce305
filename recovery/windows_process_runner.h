// The Windows way of starting the board tool: its own lookup of the program,
// CreateProcessW on the full path found, a pipe for captured output read
// while the tool runs (windows_output_pipe.h), and a handle list so the
// child inherits its standard handles and nothing else. See
// process_runner.h for the contract.
//
// Arguments and the program name are UTF-8; they reach the child as UTF-16
// through a command line quoted by the C runtime rules. A text that is not
// UTF-8, or a command line beyond the 32,767 characters Windows allows, is
// refused before anything starts.
#pragma once

#include "process_runner.h"

class WindowsProcessRunner : public ProcessRunner {
 public:
  ChildEnd run(const std::string& program, const std::vector<std::string>& args,
               OutputSink* capture) override;
};
