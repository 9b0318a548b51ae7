#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tilewright::testing {

// What another program can do to the name of a save file while this program holds the file open,
// done as programs do it on each system.
struct NameTaken {
  bool Done = false;  // whether the system let it happen
  // Where the file this program holds can now be found, if anywhere.
  std::optional<std::filesystem::path> HeldFileNowAt;
  // Where the act put a new file of its own, if it did: under the name, or where the folder was.
  std::optional<std::filesystem::path> NewFileAt;
};

struct TakeName {
  const char* Name;
  // Acts on the file at `path`, which lies alone in a folder of its own; `newer` is what a new
  // file under the name holds, when the act puts one there.
  std::function<NameTaken(const std::filesystem::path& path, const std::vector<std::uint8_t>& newer)> Act;
  // Whether Windows refuses the act while this program holds the file: it is opened without
  // delete sharing. Where it need not, the program must notice instead.
  bool WindowsRefuses;
};

// Whether the tests run on Windows, which refuses some of these acts while the file is held.
#ifdef _WIN32
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

// Saving a new file and renaming it over the name, deleting the file, moving it away, moving its
// folder away, moving the folder away with a new file put under the same name, and moving the
// folder away with a file put where it was.
std::span<const TakeName> WaysToTakeAName();

}  // namespace tilewright::testing
