// Reaches the board through the outside tool "wirlo.exe": one run of the
// tool per operation, addressed by the board's location id.
//
// Needs: a process runner and an error stream that outlive this object.
// Promises: the argument lists are fixed, and the location id, registers,
// values, addresses and paths each travel as one argument, unchanged. A
// read keeps only the end of the tool's standard output and takes its value
// from there only when the run exited with status 0; writes and downloads
// let the tool print to our own standard output and error. The first run
// that cannot be started at all is told once on the error stream, so a
// missing tool is not mistaken for a silent board.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "board_tool.h"
#include "process_runner.h"

class WirloTool : public BoardTool {
 public:
  WirloTool(ProcessRunner& runner, std::string locationId, std::FILE* errors);

  RegisterRead readRegister(const std::string& reg) override;
  ChildEnd writeRegister(const std::string& reg, const std::string& value) override;
  ChildEnd downloadFile(const std::string& address, const std::string& path) override;

 private:
  ChildEnd run(const std::vector<std::string>& args, OutputSink* capture);

  ProcessRunner& runner_;
  std::string locationId_;
  std::FILE* errors_;
  bool toldNotStarted_ = false;
};
