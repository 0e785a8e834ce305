// Turns the "input" text of an estimate into use cases, syntax only:
//   input    := element ("," element)*        empty elements are skipped
//   element  := "dup:" N | RES ":" FPS ":" DATATYPE ":" CHAIN
//   RES      := W "x" H
//   CHAIN    := link (("-" | "_") link)*      "-" online, "_" offline
//   link     := NAME "@" ID ["?fps=" N]
// Every number follows the number rule: leading white space, optional sign,
// at least one digit, the rest of the field ignored, 32-bit signed range.
#pragma once

#include <string>

#include "usecase/request.h"

// Appends the use cases of `input` to `request`. False for any malformed
// element (the use cases of earlier elements stay) and for any error raised
// while parsing; nothing escapes and nothing is written anywhere.
bool parseInput(std::string input, estimate::Request& request);

bool parseUseCases(const std::string& input, estimate::Request& request);
bool parseResolution(const std::string& text, estimate::Resolution& resolution);
// Stores the signed number's bit pattern: "-1" becomes 4294967295.
bool parseFps(const std::string& text, uint32_t& frameRate);
// Case-insensitive RAW12, RAW16, RAW24, YUV422; raises for anything else.
bool parseDataType(const std::string& text, estimate::DataType& dataType);
bool parseModuleChain(const std::string& chain, estimate::LinkInfo& linkInfo);
