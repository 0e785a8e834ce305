/*
 * Plays the board for the stage tests. Each read, write and download is logged with the current
 * stage. A read takes a scripted per-stage reply first, then a held value, then the stage's
 * opening value. A successful hand-over write advances the stage. Writes and downloads share one
 * counter for scripted ends.
 */
#include "fake_board_tool.h"

#include <utility>

namespace {

// Stage 7 is U-Boot running; a hand-over write there advances nothing further.
constexpr int kUbootRuns = 7;

// What a read yields when nothing is scripted or held: for example, 0xa1006074 in stage 6 reads
// 0x200, and any other register reads 0.
std::uint32_t openingValue(const std::string& reg, int stage) {
  if (reg == "0xa1006000") return 0x80000100;
  if (reg != "0xa1006074") return 0;
  if (stage == 2) return 0x100;
  if (stage == 6) return 0x200;
  return 0;
}

bool handsOver(const std::string& reg, const std::string& value, int stage) {
  if (stage == 1) return reg == "0xa1006004" && value == "1";
  if (stage >= 2 && stage <= 5) return reg == "0xa1006074" && value == "1";
  if (stage == 6) return reg == "0xa1006074" && value == "0";
  return false;
}

ChildEnd success() {
  ChildEnd end;
  end.how = ChildEnd::How::kExited;
  return end;
}

RegisterRead readOf(std::optional<std::uint32_t> value) { return {value, success()}; }

}  // namespace

BoardCall readCall(const std::string& reg) { return {"read", 0, {reg}}; }
BoardCall writeCall(const std::string& reg, const std::string& value) {
  return {"write", 0, {reg, value}};
}
BoardCall downloadCall(const std::string& address, const std::string& path) {
  return {"download", 0, {address, path}};
}

FakeBoardTool& FakeBoardTool::reply(int stage, std::optional<std::uint32_t> value, int times) {
  for (int i = 0; i < times; ++i) replies_[stage].push_back(readOf(value));
  return *this;
}

FakeBoardTool& FakeBoardTool::failRead(int stage, ChildEnd end, int times) {
  for (int i = 0; i < times; ++i) replies_[stage].push_back({std::nullopt, end});
  return *this;
}

FakeBoardTool& FakeBoardTool::hold(int stage, std::optional<std::uint32_t> value) {
  holds_[stage] = readOf(value);
  return *this;
}

FakeBoardTool& FakeBoardTool::endSend(std::size_t index, ChildEnd end) {
  sendEnds_[index] = std::move(end);
  return *this;
}

// Replies are indexed by reads since the stage began, so the third read in stage 2 takes
// replies_[2][2]; the count grows even when a held or opening value is returned.
RegisterRead FakeBoardTool::readRegister(const std::string& reg) {
  BoardCall call = readCall(reg);
  call.stage = stage_;
  calls_.push_back(call);
  std::size_t index = readsInStage_++;
  auto replies = replies_.find(stage_);
  if (replies != replies_.end() && index < replies->second.size()) return replies->second[index];
  auto hold = holds_.find(stage_);
  if (hold != holds_.end()) return hold->second;
  return readOf(openingValue(reg, stage_));
}

ChildEnd FakeBoardTool::writeRegister(const std::string& reg, const std::string& value) {
  ChildEnd end = send(writeCall(reg, value));
  // A write that did not succeed never advances, so a scripted failure of a hand-over keeps the
  // board in its stage.
  if (end.succeeded() && handsOver(reg, value, stage_) && stage_ < kUbootRuns) {
    ++stage_;
    readsInStage_ = 0;
  }
  return end;
}

ChildEnd FakeBoardTool::downloadFile(const std::string& address, const std::string& path) {
  return send(downloadCall(address, path));
}

ChildEnd FakeBoardTool::send(BoardCall call) {
  call.stage = stage_;
  calls_.push_back(call);
  auto scripted = sendEnds_.find(sends_++);
  if (scripted != sendEnds_.end()) return scripted->second;
  return success();
}

int FakeBoardTool::readsInStage(int stage) const {
  int reads = 0;
  // Counts by the stage recorded in the log, so stages already left are counted too.
  for (const BoardCall& call : calls_) reads += call.form == "read" && call.stage == stage;
  return reads;
}
