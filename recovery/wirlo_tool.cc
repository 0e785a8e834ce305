/*
 * Turns each board operation into one run of the board tool, with a fixed argument list that
 * starts with --select and the location id. Reads capture into a ReadOutputTail and take a value
 * only after a successful run. Writes and downloads pass no sink. Every run goes through run,
 * which reports the first failure to start on the error stream.
 */
#include "wirlo_tool.h"

#include <utility>

#include "register_output.h"

WirloTool::WirloTool(ProcessRunner& runner, std::string locationId, std::FILE* errors)
    : runner_(runner), locationId_(std::move(locationId)), errors_(errors) {}

RegisterRead WirloTool::readRegister(const std::string& reg) {
  ReadOutputTail output;
  RegisterRead read;
  read.end = run({"--select", locationId_, "--register", "-r", reg}, &output);
  // A failing tool's complaint may well end in something that reads as a
  // value: "... not found" reads as 0.
  if (read.end.succeeded()) read.value = output.registerValue();
  return read;
}

ChildEnd WirloTool::writeRegister(const std::string& reg, const std::string& value) {
  return run({"--select", locationId_, "--register", "-w", reg, "-v", value}, nullptr);
}

ChildEnd WirloTool::downloadFile(const std::string& address, const std::string& path) {
  return run({"--select", locationId_, "--file", "-w", address, "-f", path}, nullptr);
}

ChildEnd WirloTool::run(const std::vector<std::string>& args, OutputSink* capture) {
  ChildEnd end = runner_.run(kBoardToolName, args, capture);
  // toldNotStarted_ is never reset, so only the first run that fails to start is reported; later
  // failures still return their ChildEnd but print nothing.
  if (end.how == ChildEnd::How::kNotStarted && !toldNotStarted_) {
    toldNotStarted_ = true;
    std::string note = std::string("rescora: cannot start ") + kBoardToolName + ": " +
                       end.reason + "\n";
    std::fputs(note.c_str(), errors_);
    std::fflush(errors_);
  }
  return end;
}
