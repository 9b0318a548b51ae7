#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tilewright::testing {

// Writes `input` to `scratch` as a save file and puts the loader through it: a refused load
// leaves the file alone; a loaded file has every map inside it, writes back unchanged, and an
// Apply changes Improvements bytes only. Returns what went wrong, or the empty text.
std::string CheckSaveInput(std::span<const std::uint8_t> input, const std::filesystem::path& scratch);

}  // namespace tilewright::testing
