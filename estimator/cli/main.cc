#include "cli/kelvo_main.h"

int main(int argc, char** argv) { return kelvoMain(argc, argv); }
