// rescora: loads the boot stages of a board that waits in its boot ROM,
// through the outside board-access tool.
#include <cstdio>
#include <memory>

#include "command_line.h"
#include "console_output.h"
#include "process_runner.h"
#include "recovery_stages.h"
#include "wirlo_tool.h"

int main(int argc, char** argv) {
  useUtf8ConsoleOutput();
  std::optional<CommandLine> line = parseCommandLine(argc, argv);
  if (!line) {
    std::fputs(usageLine(argc > 0 && argv[0] != nullptr ? argv[0] : "rescora").c_str(), stdout);
    return -1;
  }
  std::unique_ptr<ProcessRunner> runner = makeProcessRunner();
  WirloTool board(*runner, line->locationId, stderr);
  return runRecoveryStages(line->images, board, stdout);
}
