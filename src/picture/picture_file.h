#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tilewright::picture {

// Writes a picture's file, replacing any file of that name. Returns why it could not, in the
// system's words; then no part of a picture is left behind.
std::optional<std::string> WritePictureFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tilewright::picture
