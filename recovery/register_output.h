// Takes a register value out of what the board tool printed for a read.
//
// Needs: the tool's standard output exactly as captured.
// Promises: the output is first read as text (a carriage return standing
// before a line feed is dropped). The value is the 8 characters before the
// last one, read as hexadecimal from the left up to the first character
// that is no hexadecimal digit, so it always fits 32 bits. An output shorter
// than 9 characters holds no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::uint32_t> registerValueFromReadOutput(std::string_view rawOutput);
