#include "wirlo_tool.h"

#include <utility>

#include "register_output.h"

namespace {
const char kToolName[] = "wirlo.exe";

class WholeOutput : public OutputSink {
 public:
  void take(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};
}  // namespace

WirloTool::WirloTool(ProcessRunner& runner, std::string locationId)
    : runner_(runner), locationId_(std::move(locationId)) {}

std::optional<std::uint32_t> WirloTool::readRegister(const std::string& reg) {
  WholeOutput output;
  runner_.run(kToolName, {"--select", locationId_, "--register", "-r", reg}, &output);
  return registerValueFromReadOutput(output.text);
}

void WirloTool::writeRegister(const std::string& reg, const std::string& value) {
  runner_.run(kToolName, {"--select", locationId_, "--register", "-w", reg, "-v", value},
              nullptr);
}

void WirloTool::downloadFile(const std::string& address, const std::string& path) {
  runner_.run(kToolName, {"--select", locationId_, "--file", "-w", address, "-f", path},
              nullptr);
}
