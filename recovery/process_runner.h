// Starts an outside program and waits for it to end, without a command
// shell: every argument reaches the program as one text, unchanged, whatever
// characters it holds.
//
// Needs: a bare program name (no directory part). It is looked up in the
// current directory first, then along the program search path.
// Promises: run() returns only once the child has ended and been waited
// for, with every descriptor or handle opened for it closed again; what the
// child left running is not waited for, even when it holds the child's
// output open. This
// process's buffered output is flushed before the child starts, so a child
// that shares our standard output prints after what we printed before it.
// Every run reports how it ended; nothing is retried and no run is timed out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Receives a child's captured standard output, piece by piece as it
// arrives, so the whole output never has to be held at once.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void take(std::string_view bytes) = 0;
};

// How one run of a child ended.
struct ChildEnd {
  enum class How {
    kNotStarted,  // not found, or found but could not be started
    kExited,      // ended on its own; `code` is its exit status
    kSignalled,   // ended by a signal; `code` is the signal number
    kUnknown,     // started, but how it ended could not be learned
  };
  How how = How::kNotStarted;
  std::uint32_t code = 0;
  // For kNotStarted and kUnknown: why, in words for a user; for a program
  // that was not found, the places searched.
  std::string reason;

  bool succeeded() const { return how == How::kExited && code == 0; }
};

// "exited with status 1", "was ended by signal 9", "could not be started",
// "ended in a way that could not be learned (No child processes)".
std::string describeEnd(const ChildEnd& end);

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // With a sink, the child's standard output goes to it until its end, or
  // until the child has ended and all it wrote has reached the sink; with
  // nullptr, the child writes to our own standard output. The child's
  // standard error is always our own.
  virtual ChildEnd run(const std::string& program, const std::vector<std::string>& args,
                       OutputSink* capture) = 0;
};

// The runner of the platform this program was built for.
std::unique_ptr<ProcessRunner> makeProcessRunner();
