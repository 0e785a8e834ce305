// The three things the recovery stages ask of the board: read a register,
// write a register, download a file to an address. Registers, values and
// addresses are the texts the board tool takes, e.g. "0xa1006074".
//
// Promises of an implementation: each call has ended before it returns, and
// tells how its tool run ended. A read yields a value only when its run
// succeeded and brought one back: a board that is restarting, or a tool
// that complains, never passes for a register that holds 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "process_runner.h"

// The outside program that reaches the board, as it is looked up and as
// failure lines name it.
inline constexpr char kBoardToolName[] = "wirlo.exe";

// One read of a register.
struct RegisterRead {
  std::optional<std::uint32_t> value;  // none unless `end` succeeded
  ChildEnd end;
};

class BoardTool {
 public:
  virtual ~BoardTool() = default;
  virtual RegisterRead readRegister(const std::string& reg) = 0;
  virtual ChildEnd writeRegister(const std::string& reg, const std::string& value) = 0;
  virtual ChildEnd downloadFile(const std::string& address, const std::string& path) = 0;
};
