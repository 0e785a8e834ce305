// Small text helpers used to cut input texts apart and to write numbers into
// finding texts. All are pure functions of their arguments and the unit table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UnitEntry {
  std::string unit;
  uint64_t multiplier;
};

// "G", "M", "K", largest first; humanize relies on that order. Built before
// main runs and only read afterwards.
extern const std::vector<UnitEntry> unitTable;

// Cuts `text` at every character of `delimiters`, keeping empty pieces: the
// result always has one piece more than `text` has delimiter characters.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

// Factor of a frequency unit letter (either case); 1 for anything unknown.
uint64_t unitMultiplier(std::string unit);

// The value as printf's "%.15g" writes it, in the classic locale.
std::string formatDouble(double value);

// Counts up to 9999 in plain decimal; larger ones scaled by the largest unit
// strictly below them, e.g. 1000000 -> "1000K", 1200000000 -> "1.2G".
std::string humanize(uint64_t count);

// "[a, b, c]"; the empty list gives the empty text (no brackets).
std::string toString(const std::vector<int32_t>& ids);

// Fills `value` into the one "%d" of `format`; a format without a conversion
// comes back unchanged.
std::string stringFormat(const std::string& format, int32_t value);

// Plain decimal text.
std::string toText(int32_t value);
std::string toText(uint64_t value);
