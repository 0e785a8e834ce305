/*
 * Parses the input text into use cases appended to a Request, one element at a time in input
 * order. readNumber throws when a field has no leading number, and parseDataType throws for
 * unknown types. parseInput turns both into false. A "dup:" element copies an earlier use case by
 * index, so it can only refer to ones appended before it in the same request.
 */
#include "usecase/input_parser.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "messages/leading_number.h"
#include "messages/text_helpers.h"

using estimate::DataType;
using estimate::LinkInfo;
using estimate::ModuleLink;
using estimate::Request;
using estimate::Resolution;
using estimate::UseCase;

namespace {

// The exception carries the offending field and is caught only in parseInput.
int32_t readNumber(const std::string& field) {
  std::optional<int32_t> value = estimate::readLeadingInt32(field);
  if (!value) throw std::invalid_argument("invalid number:" + field);
  return *value;
}

// Built once on first use. Keys are upper case, and parseDataType upper-cases its input before
// searching.
const std::vector<std::pair<std::string, DataType>>& dataTypeTable() {
  static const std::vector<std::pair<std::string, DataType>> table = {
      {"RAW12", estimate::RAW12},
      {"RAW16", estimate::RAW16},
      {"RAW24", estimate::RAW24},
      {"YUV422", estimate::YUV422},
  };
  return table;
}

// Online when the link's text first occurs at the start of the chain or right
// after a "-". The first occurrence decides, so a repeated link takes the
// mode of its first appearance, and one that first shows up inside a longer
// link takes the mode of that place.
int32_t runModeOf(const std::string& chain, const std::string& linkText) {
  // Example: in "isp@0_cim@10-cim@1", "cim@1" is first found as the start of "cim@10", after "_",
  // so the link is offline even though "-" precedes it.
  const std::string::size_type first = chain.find(linkText);
  if (first == 0 || first == std::string::npos) return 0;
  return chain[first - 1] == '-' ? 0 : 1;
}

// Example: "mipirx@0?fps=25" gives 25. Anything other than exactly one "?" and one "=" with key
// "fps" gives 0, while "?fps=" throws because readNumber gets an empty field.
int32_t linkFrameRate(const std::string& linkText) {
  const std::vector<std::string> query = split(linkText, "?");
  if (query.size() != 2) return 0;
  const std::vector<std::string> pair = split(query[1], "=");
  if (pair.size() != 2 || pair[0] != "fps") return 0;
  return readNumber(pair[1]);
}

// "dup:0" as the first element fails because nothing has been appended yet. An index beyond the
// 32-bit range throws.
bool appendCopy(const std::string& element, Request& request) {
  const std::vector<std::string> pieces = split(element, ":");
  if (pieces.size() != 2) return false;
  const int32_t index = readNumber(pieces[1]);
  if (index < 0 || static_cast<size_t>(index) >= request.items().size()) return false;
  // The by-value parameter takes its copy before the vector grows, so the element read from
  // items() is copied out first.
  request.addUseCase(request.items()[static_cast<size_t>(index)]);
  return true;
}

// Exactly four ":" fields, so a trailing ":x" or a missing chain fails.
bool appendUseCase(const std::string& element, Request& request) {
  const std::vector<std::string> fields = split(element, ":");
  if (fields.size() != 4) return false;
  UseCase useCase{};
  if (!parseResolution(fields[0], useCase.res) || !parseFps(fields[1], useCase.fps) ||
      !parseDataType(fields[2], useCase.dt) || !parseModuleChain(fields[3], useCase.linkInfo)) {
    return false;
  }
  request.addUseCase(std::move(useCase));
  return true;
}

}  // namespace

bool parseInput(std::string input, Request& request) {
  try {
    return parseUseCases(input, request);
  } catch (...) {
    return false;
  }
}

bool parseUseCases(const std::string& input, Request& request) {
  for (const std::string& element : split(input, ",")) {
    // Skipping empty elements accepts ",," and a trailing comma. The "dup:" prefix is
    // case-sensitive, and " dup:0" with a leading space is parsed as a use case and fails.
    if (element.empty()) continue;
    const bool isCopy = element.compare(0, 4, "dup:") == 0;
    if (!(isCopy ? appendCopy(element, request) : appendUseCase(element, request))) return false;
  }
  return true;
}

bool parseResolution(const std::string& text, Resolution& resolution) {
  // Only lower-case "x" separates, so "3840X2160" gives one piece and fails. An empty side throws
  // in readNumber.
  const std::vector<std::string> pieces = split(text, "x");
  if (pieces.size() != 2) return false;
  resolution.w = readNumber(pieces[0]);
  resolution.h = readNumber(pieces[1]);
  return true;
}

bool parseFps(const std::string& text, uint32_t& frameRate) {
  // The cast keeps the bit pattern: -1 becomes 4294967295.
  frameRate = static_cast<uint32_t>(readNumber(text));
  return true;
}

bool parseDataType(const std::string& text, DataType& dataType) {
  std::string upper = text;
  for (char& c : upper) {
    // Only ASCII letters are raised, and spaces are not trimmed, so " raw12" fails.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const auto& row : dataTypeTable()) {
    if (row.first == upper) {
      dataType = row.second;
      return true;
    }
  }
  throw std::invalid_argument("unsupport dt:" + text);
}

bool parseModuleChain(const std::string& chain, LinkInfo& linkInfo) {
  // Either "-" or "_" separates links, so "cim@-3" yields "cim@" and "3", and the second has no
  // "@". An empty link from "--" or a trailing "-" fails the same way.
  for (const std::string& linkText : split(chain, "-_")) {
    const std::vector<std::string> parts = split(linkText, "@");
    if (parts.size() != 2) return false;
    ModuleLink link;
    link.ipName = parts[0];
    // The id field may still hold "?fps=25", which readNumber ignores after the leading digits.
    link.ipId = readNumber(parts[1]);
    // The mode comes from searching the whole chain text, not from the separator just before this
    // link.
    link.runMode = runModeOf(chain, linkText);
    link.fps = linkFrameRate(linkText);
    linkInfo.links.push_back(std::move(link));
  }
  return true;
}
