// kelvo's entry: options, command word, printing. Returns 0: the outcome of
// a command is in its document. Only output that could not be written (help
// text or document) gives 1, with its reason on standard error.
#pragma once

int kelvoMain(int argc, char** argv);
