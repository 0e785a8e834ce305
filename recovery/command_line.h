// Reads rescora's command line: exactly nine arguments,
//   --select <locid> <sbl> <ddr_imem_1d> <ddr_dmem_1d> <ddr_imem_2d>
//   <ddr_dmem_2d> <uboot> <uboot_load_addr>
// The first is a fixed word by convention only; any text is taken.
//
// Promises: no value for any other count; the texts are kept unchanged.
#pragma once

#include <optional>
#include <string>

#include "recovery_stages.h"

struct CommandLine {
  std::string locationId;
  BootImages images;
};

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv);

// The line that tells how to call the program, ending in a line feed.
std::string usageLine(const std::string& programName);
