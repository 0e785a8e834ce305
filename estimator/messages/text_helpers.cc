/*
 * Implements the text helpers: splitting, unit factors and number formatting, with floating-point
 * text written in the classic locale so the process locale cannot change the decimal point.
 */
#include "messages/text_helpers.h"

#include <cctype>
#include <cstdio>
#include <locale>
#include <sstream>

namespace {

std::vector<UnitEntry> initUnitTable() {
  // Largest first: humanize takes the first unit strictly below the count, so this order picks the
  // largest such unit.
  return {{"G", 1000000000ULL}, {"M", 1000000ULL}, {"K", 1000ULL}};
}

}  // namespace

const std::vector<UnitEntry> unitTable = initUnitTable();

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  while (true) {
    std::string::size_type found =
        delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
    // With no delimiters nothing is found, so the whole text is the one piece; a trailing
    // delimiter leaves start at text.size(), whose substr is the empty last piece.
    if (found == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, found - start));
    start = found + 1;
  }
}

uint64_t unitMultiplier(std::string unit) {
  // The parameter is a copy, so upper-casing it leaves the caller's text as it was.
  for (char& c : unit) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const UnitEntry& entry : unitTable) {
    if (entry.unit == unit) return entry.multiplier;
  }
  return 1;
}

std::string formatDouble(double value) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream.precision(15);
  stream << value;
  return stream.str();
}

std::string humanize(uint64_t count) {
  if (count <= 9999) return toText(count);
  for (const UnitEntry& entry : unitTable) {
    // Strictly below: 10001 is not above M but is above K, so it gives 10001/1000 = 10.001 and
    // "10.001K".
    if (entry.multiplier < count) {
      double scaled = static_cast<double>(count) / static_cast<double>(entry.multiplier);
      return formatDouble(scaled) + entry.unit;
    }
  }
  return toText(count);
}

std::string toString(const std::vector<int32_t>& ids) {
  if (ids.empty()) return "";
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream << "[";
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) stream << ", ";
    stream << ids[i];
  }
  stream << "]";
  return stream.str();
}

std::string stringFormat(const std::string& format, int32_t value) {
  // A first call with no buffer only measures the length; a negative result means formatting
  // failed and the format comes back as is.
  int length = std::snprintf(nullptr, 0, format.c_str(), value);
  if (length < 0) return format;
  // One extra byte for the NUL snprintf always writes, dropped again by the resize.
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
  buffer.resize(static_cast<size_t>(length));
  return buffer;
}

std::string toText(int32_t value) { return std::to_string(value); }

std::string toText(uint64_t value) { return std::to_string(value); }
