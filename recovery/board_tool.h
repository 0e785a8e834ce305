// The three things the recovery stages ask of the board: read a register,
// write a register, download a file to an address. Registers, values and
// addresses are the texts the board tool takes, e.g. "0xa1006074".
//
// Promises of an implementation: each call has ended before it returns. A
// write or download tells how its tool run ended; a read that cannot be
// taken yields no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "process_runner.h"

// The outside program that reaches the board, as it is looked up and as
// failure lines name it.
inline constexpr char kBoardToolName[] = "wirlo.exe";

class BoardTool {
 public:
  virtual ~BoardTool() = default;
  virtual std::optional<std::uint32_t> readRegister(const std::string& reg) = 0;
  virtual ChildEnd writeRegister(const std::string& reg, const std::string& value) = 0;
  virtual ChildEnd downloadFile(const std::string& address, const std::string& path) = 0;
};
