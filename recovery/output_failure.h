// Remembers why rescora's output could not be written, so the run can say
// so once at its end, while its exit status keeps telling the board's fate.
//
// Needs: every print to go through print(), and noteOutputFailure() right
// after any other write to or flush of an output stream, before anything
// else can change errno.
// Promises: the reason kept is that of the first failure, taken the moment
// the stream's error flag is first seen; later failures are not counted.
#pragma once

#include <cstdio>
#include <string>

// Writes `text` to `stream` and notes a failure.
void print(std::FILE* stream, const std::string& text);

void noteOutputFailure(std::FILE* stream);

// Flushes every output stream, as before a child that shares them starts,
// and notes a failure of standard output.
void flushAllOutput();

// Flushes standard output; the errno of the first failure noted, or 0.
int firstOutputFailure();
