// The line that opens each of rescora's six boot stages, as the tests expect
// it on standard output.
#pragma once

#include <string>

inline std::string bannerOf(int stage) {
  static const char* const banners[] = {
      "---------add spl---------\n",   "---------imem 1d---------\n",
      "---------dmem 1d---------\n",   "---------imem 2d---------\n",
      "---------dmem 2d---------\n",   "---------uboot start---------\n"};
  return banners[stage - 1];
}
