/*
 * Turns argv into a CommandLine by position, and builds the usage text shown when that fails.
 */
#include "command_line.h"

namespace {
constexpr int kArgumentCount = 9;
}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv) {
  // argc counts the program name, so exactly ten is required; argv[1] is never read, which is why
  // any word is accepted in its place.
  if (argc != kArgumentCount + 1) return std::nullopt;
  CommandLine line;
  line.locationId = argv[2];
  line.images.spl = argv[3];
  line.images.imem1d = argv[4];
  line.images.dmem1d = argv[5];
  line.images.imem2d = argv[6];
  line.images.dmem2d = argv[7];
  line.images.uboot = argv[8];
  line.images.ubootLoadAddress = argv[9];
  return line;
}

std::string usageLine(const std::string& programName) {
  return "Usage: " + programName +
         " --select <locid> <sbl> <ddr_imem_1d> <ddr_dmem_1d> <ddr_imem_2d> <ddr_dmem_2d> "
         "<uboot> <uboot_load_addr>\n";
}
