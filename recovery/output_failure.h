// Remembers why rescora's output could not be written, so the run can say
// so once at its end, while its exit status keeps telling the board's fate.
//
// Needs: keepRunningWhenOutputIsLost() first thing in main; every print to
// go through print(), and noteOutputFailure() right after any other write to
// or flush of an output stream, before anything else can change errno.
// Promises: the reason kept is that of the first failure, taken the moment
// the stream's error flag is first seen; later failures are not counted. A
// write to a pipe whose reader has gone is such a failure, never the end of
// the process.
#pragma once

#include <cstdio>
#include <string>

// On Linux, ignores SIGPIPE for this process, so such a write fails with
// EPIPE instead of ending it.
void keepRunningWhenOutputIsLost();

// Writes `text` to `stream` and notes a failure.
void print(std::FILE* stream, const std::string& text);

void noteOutputFailure(std::FILE* stream);

// Flushes every output stream, as before a child that shares them starts,
// and notes a failure of standard output.
void flushAllOutput();

// Flushes standard output; the reason of the first failure noted, in words
// for a user ("Broken pipe"), or empty when there was none.
std::string firstOutputFailure();
