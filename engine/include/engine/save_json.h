// The JSON subset that save files use: one object whose values are booleans,
// strings or arrays of 32-bit integers. Values are written with nlohmann-json;
// the reader is strict about the subset: it accepts any JSON spelling
// of that (whitespace, escapes, a leading BOM) so a hand-edited save still
// loads, and rejects everything the store could not have written, so a
// damaged file is never half-trusted.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/save_store.h"

namespace eng::savejson {

using Values = SaveValues;

// True when s is well-formed UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool IsValidUtf8(std::string_view s);

// Appends s as a JSON string literal. Non-ASCII text stays as it is
// (readable), control characters are escaped; a broken UTF-8 sequence
// becomes U+FFFD, so the output is always valid JSON (the store refuses
// such strings before they get here).
void AppendString(std::string& out, std::string_view s);

// Appends the JSON form of v (strings must be valid UTF-8).
void AppendValue(std::string& out, const SaveValue& v);

// "bool", "string" or "list of integers", for log lines.
const char* TypeName(const SaveValue& v);

// Parses a whole save file into out. On failure returns false, leaves out
// unspecified and puts a short reason (with the byte offset) in error.
bool ParseFile(std::string_view text, Values& out, std::string& error);

}  // namespace eng::savejson
