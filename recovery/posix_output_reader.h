// Reads what a child writes to a pipe for as long as the child runs. A tool
// may leave a program running that keeps the pipe open (a background server
// started on first use); that program must not hold the reader.
//
// Needs: the read end of the pipe that is the child's standard output, with
// no write end of it left open in this process; the child not yet waited
// for.
// Promises: returns at the end of the pipe, or once the child has ended and
// what the pipe held at that moment is read, whichever comes first. So all
// the child wrote reaches the sink, and what it left running can add at most
// one pipe's worth of bytes to it. The child is not reaped.
#pragma once

#include <sys/types.h>

#include "process_runner.h"

// How the end of the child is noticed.
enum class EndWatch {
  // A process descriptor (pidfd) that wakes the reader the moment the child
  // ends; where the system refuses one, checks as kPeriodicCheck does.
  kProcessDescriptor,
  // waitid without reaping, each time the pipe wakes the reader and at least
  // every few milliseconds.
  kPeriodicCheck,
};

void readWhileChildRuns(int fd, pid_t child, OutputSink& sink,
                        EndWatch watch = EndWatch::kProcessDescriptor);
