#pragma once

#include <cstddef>
#include <string_view>

namespace tilewright {

// File names are bytes, and need not be UTF-8: what the program prints checks them here.

// The length of the valid UTF-8 sequence at the start of `text` (1 to 4), or 0 when it does not
// start with one: a stray or cut-short byte, an overlong form, a UTF-16 surrogate, or a code
// point beyond U+10FFFF. `text` must not be empty.
std::size_t Utf8SequenceLength(std::string_view text);

// Whether all of `text` is valid UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace tilewright
