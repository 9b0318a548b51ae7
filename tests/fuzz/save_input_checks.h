#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tilewright::testing {

// Puts the loader through `input` as a save file, in memory: a refused load leaves the file
// alone; a loaded file has every map inside it, writes back unchanged, and an Apply changes
// Improvements bytes only. Returns what went wrong, or the empty text.
std::string CheckSaveInput(std::span<const std::uint8_t> input);

}  // namespace tilewright::testing
