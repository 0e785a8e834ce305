// Writes kelvo's texts to the process's standard output and error through
// the C library's streams.
//
// Why not std::cout and std::cerr: a program that uses them pays for
// setting up the C++ stream objects and their locale at every start, a
// sizeable part of a whole kelvo run.
// Promises: every byte of the text is written (NUL bytes included), and the
// stream is flushed before returning. A write to standard output that fails
// is remembered with its reason, so the caller can learn at the end that
// the output was lost and why.
#pragma once

#include <cstdio>
#include <string_view>

void writeText(std::FILE* stream, std::string_view text);

// One diagnostic line on standard error: the text and a line end.
void writeErrorLine(std::string_view text);

// Flushes standard output. Returns 0 when everything written to it has
// gone out, else the errno of the first write that failed: later calls may
// change errno, and a stream in error may have dropped what it held.
int standardOutputFailure();
