// Writes kelvo's texts to the process's standard output and error through
// the C library's streams.
//
// Why not std::cout and std::cerr: a program that uses them pays for
// setting up the C++ stream objects and their locale at every start, a
// sizeable part of a whole kelvo run.
// Promises: every byte of the text is written (NUL bytes included), and the
// stream is flushed before returning.
#pragma once

#include <cstdio>
#include <string_view>

void writeText(std::FILE* stream, std::string_view text);

// One diagnostic line on standard error: the text and a line end.
void writeErrorLine(std::string_view text);
