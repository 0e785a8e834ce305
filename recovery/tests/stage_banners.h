// The line that opens each of rescora's six boot stages, and the progress of
// a run that goes through without waiting, as the tests expect them on
// standard output.
#pragma once

#include <string>

inline std::string bannerOf(int stage) {
  static const char* const banners[] = {
      "---------add spl---------\n",   "---------imem 1d---------\n",
      "---------dmem 1d---------\n",   "---------imem 2d---------\n",
      "---------dmem 2d---------\n",   "---------uboot start---------\n"};
  return banners[stage - 1];
}

// All a run prints when every poll matches at its first read: one read shown
// in stage 1, and one each, with no line end, in stages 3 and 5.
inline const char kFirstReadRunProgress[] =
    "---------add spl---------\n"
    "reg = 0x80000100\n"
    "---------imem 1d---------\n"
    "---------dmem 1d---------\n"
    "reg = 0x0---------imem 2d---------\n"
    "---------dmem 2d---------\n"
    "reg = 0x0---------uboot start---------\n";
