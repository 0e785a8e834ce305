// Parses JSON text into an insertion-ordered document, building each object
// and array at its final size.
//
// Why not ordered_json::parse: its objects are vectors of pairs with a const
// key, which the vector cannot move when it grows, so every growth copies
// the members, nested objects included; the built-in database paid most of
// its start-up time for those copies.
//
// Needs: NUL-terminated text. Promises: the same document as
// ordered_json::parse(text) without comments, a repeated key included (its
// first place, its last value), and the same parse_error for bad text.
#pragma once

#include <nlohmann/json_fwd.hpp>

nlohmann::ordered_json parseOrderedJson(const char* text);
