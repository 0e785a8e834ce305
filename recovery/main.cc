// rescora: loads the boot stages of a board that waits in its boot ROM,
// through the outside board-access tool.
#include <cstdio>
#include <memory>
#include <string>

#include "command_line.h"
#include "console_output.h"
#include "output_failure.h"
#include "process_runner.h"
#include "recovery_stages.h"
#include "wirlo_tool.h"

namespace {

// Lost output is said apart from the exit status, which callers read as
// the board's fate alone.
int afterSayingLostOutput(int status) {
  if (const std::string reason = firstOutputFailure(); !reason.empty()) {
    std::fprintf(stderr, "rescora: cannot write the output: %s\n", reason.c_str());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  keepRunningWhenOutputIsLost();
  useUtf8ConsoleOutput();
  std::optional<CommandLine> line = parseCommandLine(argc, argv);
  if (!line) {
    print(stdout, usageLine(argc > 0 && argv[0] != nullptr ? argv[0] : "rescora"));
    return afterSayingLostOutput(-1);
  }
  std::unique_ptr<ProcessRunner> runner = makeProcessRunner();
  WirloTool board(*runner, line->locationId, stderr);
  return afterSayingLostOutput(runRecoveryStages(line->images, board, stdout, stderr));
}
