#pragma once

#include <string>
#include <string_view>

namespace tilewright::cli {

// `text` as a JSON string, quotes included: quotes, backslashes and control characters (C0, DEL
// and C1) are escaped, other UTF-8 passes through, and a byte that is not part of valid UTF-8
// becomes U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view text);

// A file name in JSON: a string when the name is UTF-8; otherwise, since no JSON string can hold
// bytes that are not text, an array of the name's bytes as numbers from 0 to 255. Two different
// names never give the same JSON, and a reader that expects a string cannot take such a name
// for another.
std::string JsonFileName(std::string_view name);

}  // namespace tilewright::cli
