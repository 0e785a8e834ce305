// Starts an outside program and waits for it to end, without a command
// shell: every argument reaches the program as one text, unchanged, whatever
// characters it holds.
//
// Needs: a bare program name (no directory part). It is looked up in the
// current directory first, then along the program search path.
// Promises: run() returns only once the child has ended and been waited
// for, with every descriptor opened for it closed again. This process's
// buffered output is flushed before the child starts, so a child that
// shares our standard output prints after what we printed before it.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum class ChildOutput {
  kCapture,  // read the child's standard output into ChildRun::output
  kInherit,  // the child writes to our standard output
};

struct ChildRun {
  bool started = false;  // false when the program was not found or could not start
  std::string output;    // captured standard output, byte for byte
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // The child's standard error is always inherited; its exit status is not
  // reported because nothing here acts on it.
  virtual ChildRun run(const std::string& program, const std::vector<std::string>& args,
                       ChildOutput output) = 0;
};

// The runner of the platform this program was built for.
std::unique_ptr<ProcessRunner> makeProcessRunner();
