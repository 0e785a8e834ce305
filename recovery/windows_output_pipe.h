// A pipe for a child's standard output that is read for as long as the
// child runs. A tool may leave a program running that keeps the pipe open (a
// background server started on first use); that program must not hold the
// reader. Anonymous pipes cannot be read with a wait on anything else, so
// this is a named pipe of its own, readable with overlapped reads.
//
// Needs: open() to succeed before the write end is given to a child; our
// copies of the write end closed before reading.
// Promises: the pipe's name is unique to this process and taken by no one
// else before us; it takes no client from another machine. Reading returns
// at the end of the pipe, or once the child has ended and what the pipe held
// at that moment is read, whichever comes first: all the child wrote reaches
// the sink, and what it left running can add at most one pipe's worth of
// bytes to it.
#pragma once

#include <windows.h>

#include "process_runner.h"
#include "windows_handle.h"

class OutputPipe {
 public:
  // ERROR_SUCCESS, or why the pipe could not be made.
  DWORD open();
  // A plain (not overlapped) handle the child can write to as it is; not
  // inheritable, so it is handed to the child as a duplicate.
  HANDLE writeEnd() const { return writeEnd_.get(); }
  void closeWriteEnd() { writeEnd_.reset(); }

  void readWhileRunning(HANDLE process, OutputSink& sink);

 private:
  void readWhatIsThere(char* buffer, OutputSink& sink);

  Handle readEnd_;
  Handle writeEnd_;
  Handle readDone_;  // the event each overlapped read signals
};
