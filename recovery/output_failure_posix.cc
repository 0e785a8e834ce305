#include <signal.h>

#include <cstring>

#include "output_failure.h"
#include "output_failure_system.h"

// Without this, a reader that goes away (`rescora ... | head -c1`) would end
// rescora by SIGPIPE in the middle of a stage, with no word said. Ignored, a
// write fails with EPIPE instead and the run goes on to the board's fate.
// Ignoring is handed on through exec; the process runner puts SIGPIPE back
// to its default for each tool run.
void keepRunningWhenOutputIsLost() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void clearSystemFailureCode() {}

unsigned long systemFailureCode() { return 0; }

std::string writeFailureReason(int error, unsigned long) { return std::strerror(error); }
