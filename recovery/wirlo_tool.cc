#include "wirlo_tool.h"

#include <utility>

#include "register_output.h"

namespace {
const char kToolName[] = "wirlo.exe";
}  // namespace

WirloTool::WirloTool(ProcessRunner& runner, std::string locationId)
    : runner_(runner), locationId_(std::move(locationId)) {}

std::optional<std::uint32_t> WirloTool::readRegister(const std::string& reg) {
  ChildRun run = runner_.run(kToolName, {"--select", locationId_, "--register", "-r", reg},
                             ChildOutput::kCapture);
  return registerValueFromReadOutput(run.output);
}

void WirloTool::writeRegister(const std::string& reg, const std::string& value) {
  runner_.run(kToolName, {"--select", locationId_, "--register", "-w", reg, "-v", value},
              ChildOutput::kInherit);
}

void WirloTool::downloadFile(const std::string& address, const std::string& path) {
  runner_.run(kToolName, {"--select", locationId_, "--file", "-w", address, "-f", path},
              ChildOutput::kInherit);
}
