// Takes a register value out of what the board tool printed for a read.
//
// Needs: the tool's standard output exactly as captured, whole or piece by
// piece as it arrives.
// Promises: the output is read as text (a carriage return standing before a
// line feed is dropped, also when the two arrive in different pieces). The
// value is the 8 characters before the last one, read as hexadecimal from
// the left up to the first character that is no hexadecimal digit, so it
// always fits 32 bits. An output shorter than 9 characters holds no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "process_runner.h"

// Keeps only the end of a read's output, so that a tool printing without
// end costs no more memory than one printing just its value.
class ReadOutputTail : public OutputSink {
 public:
  void take(std::string_view bytes) override;
  // The value the output taken so far ends with.
  std::optional<std::uint32_t> registerValue() const;

 private:
  void keep(char c);

  std::string text_;         // the last characters of the output as text
  bool pendingCr_ = false;   // the last byte was a CR whose fate the next byte decides
};

std::optional<std::uint32_t> registerValueFromReadOutput(std::string_view rawOutput);
