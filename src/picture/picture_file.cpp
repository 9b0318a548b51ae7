#include "picture/picture_file.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace tilewright::picture {
namespace {

// What the system said about the last failure, when it said anything.
std::string Reason(int error) {
  return error != 0 ? std::generic_category().message(error) : "the system gave no reason";
}

}  // namespace

std::optional<std::string> WritePictureFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Reason(errno);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out.fail()) {
    const int error = errno;
    // Half a picture is of no use to anyone: a viewer would show it broken. Only a plain file
    // goes; a device or a pipe named as the output stays.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    return Reason(error);
  }
  return std::nullopt;
}

}  // namespace tilewright::picture
