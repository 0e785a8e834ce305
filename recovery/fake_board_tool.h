// A board for the stage tests that needs no tool run: it moves through the
// same stages as the real target and records every call made to it.
//
// The board is in stage 1 (boot ROM waits for the SPL: 0xa1006000 reads
// 0x80000100), 2 (0xa1006074 reads 0x100), 3 to 5 (reads 0), 6 (reads
// 0x200) or 7 (U-Boot runs). Writing "1" to 0xa1006004 in stage 1, "1" to
// 0xa1006074 in stages 2 to 5 and "0" to it in stage 6 moves it one stage on.
// Scripted reads come first in their stage; reads, writes and downloads
// succeed unless scripted otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board_tool.h"

struct BoardCall {
  std::string form;  // "read", "write" or "download"
  int stage = 0;     // the board's stage when the call was made
  std::vector<std::string> texts;  // the register, or register and value, or address and path

  bool operator==(const BoardCall& other) const {
    return form == other.form && texts == other.texts;
  }
};

BoardCall readCall(const std::string& reg);
BoardCall writeCall(const std::string& reg, const std::string& value);
BoardCall downloadCall(const std::string& address, const std::string& path);

class FakeBoardTool : public BoardTool {
 public:
  // The next `times` reads in `stage` yield `value` (no value: nullopt).
  FakeBoardTool& reply(int stage, std::optional<std::uint32_t> value, int times = 1);
  // The next `times` reads in `stage` end as `end`, which did not succeed,
  // and so yield no value. Mixed with reply() in the order of the calls.
  FakeBoardTool& failRead(int stage, ChildEnd end, int times = 1);
  // Once its replies are used, every read in `stage` yields `value`.
  FakeBoardTool& hold(int stage, std::optional<std::uint32_t> value);
  // The write or download number `index` (counted from 0 among writes and
  // downloads) ends as `end`.
  FakeBoardTool& endSend(std::size_t index, ChildEnd end);

  RegisterRead readRegister(const std::string& reg) override;
  ChildEnd writeRegister(const std::string& reg, const std::string& value) override;
  ChildEnd downloadFile(const std::string& address, const std::string& path) override;

  const std::vector<BoardCall>& calls() const { return calls_; }
  int readsInStage(int stage) const;

 private:
  ChildEnd send(BoardCall call);

  int stage_ = 1;
  std::size_t readsInStage_ = 0;
  std::size_t sends_ = 0;
  std::map<int, std::vector<RegisterRead>> replies_;
  std::map<int, RegisterRead> holds_;
  std::map<std::size_t, ChildEnd> sendEnds_;
  std::vector<BoardCall> calls_;
};
