// Reaches the board through the outside tool "wirlo.exe": one run of the
// tool per operation, addressed by the board's location id.
//
// Needs: a process runner that outlives this object.
// Promises: the argument lists are fixed, and the location id, registers,
// values, addresses and paths each travel as one argument, unchanged. A
// read captures the tool's standard output; writes and downloads let the
// tool print to our own standard output and error.
#pragma once

#include <string>

#include "board_tool.h"
#include "process_runner.h"

class WirloTool : public BoardTool {
 public:
  WirloTool(ProcessRunner& runner, std::string locationId);

  std::optional<std::uint32_t> readRegister(const std::string& reg) override;
  void writeRegister(const std::string& reg, const std::string& value) override;
  void downloadFile(const std::string& address, const std::string& path) override;

 private:
  ProcessRunner& runner_;
  std::string locationId_;
};
