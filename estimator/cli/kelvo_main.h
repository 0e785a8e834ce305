// kelvo's entry: options, command word, printing. Always returns 0; the
// outcome of a command is in its document.
#pragma once

int kelvoMain(int argc, char** argv);
