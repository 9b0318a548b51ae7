/*
 * Supplies six ways a test can make another program take a save file's name while this program
 * holds the file, each built from the system's own rename, delete and move calls. Each act reports
 * whether the system let it happen, where the held file can now be found and where any new file of
 * its own was put. The first three are marked as acts Windows refuses while the file is held; the
 * three that move the folder are not.
 */
#include "support/another_program.h"

#include <array>

#ifdef _WIN32
#include <windows.h>
#endif

#include "support/save_builder.h"

namespace tilewright::testing {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// As Windows programs save: a new file renamed over the old one, or put in its place.
bool RenameOver(const fs::path& from, const fs::path& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  // If the move fails, ReplaceFileW is tried, which puts the new file in the old one's place; its
  // first argument is the file being replaced.
  return ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr) != 0;
}
bool Delete(const fs::path& path) { return ::DeleteFileW(path.c_str()) != 0; }
bool Move(const fs::path& from, const fs::path& to) { return ::MoveFileW(from.c_str(), to.c_str()) != 0; }
#else
bool RenameOver(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}
bool Delete(const fs::path& path) {
  std::error_code error;
  return fs::remove(path, error);
}
// rename also replaces an existing target, so moving and saving over share one call here.
bool Move(const fs::path& from, const fs::path& to) { return RenameOver(from, to); }
#endif

// Two levels up, so the folder lands beside the file's own folder: a/b/save.sav moves its folder b
// to a/moved-folder.
fs::path FolderBeside(const fs::path& path) { return path.parent_path().parent_path() / "moved-folder"; }

const std::array<TakeName, 6> kWays = {{
    {"saved_over_by_renaming",
     [](const fs::path& path, const std::vector<std::uint8_t>& newer) {
       // Written in the same folder as the save, so the rename stays within one folder.
       const fs::path written = path.parent_path() / "new-save.tmp";
       WriteBytes(written, newer);
       const bool done = RenameOver(written, path);
       // On failure the temporary file is removed, so the folder again holds only the save.
       if (!done) fs::remove(written);
       return NameTaken{done, std::nullopt, path};
     },
     true},
    {"deleted",
     [](const fs::path& path, const std::vector<std::uint8_t>&) { return NameTaken{Delete(path), std::nullopt, {}}; },
     true},
    {"moved_away",
     [](const fs::path& path, const std::vector<std::uint8_t>&) {
       const fs::path to = path.parent_path() / "moved.sav";
       return NameTaken{Move(path, to), to, {}};
     },
     true},
    // Windows' own file system refuses to move a folder while a file in it is open; wine does not.
    {"folder_moved_away",
     [](const fs::path& path, const std::vector<std::uint8_t>&) {
       const fs::path to = FolderBeside(path);
       // The held file moves with its folder, so it is found under its own name in the moved
       // folder.
       return NameTaken{Move(path.parent_path(), to), to / path.filename(), {}};
     },
     false},
    {"folder_moved_away_and_a_new_file_put_in_its_place",
     [](const fs::path& path, const std::vector<std::uint8_t>& newer) {
       const fs::path to = FolderBeside(path);
       // If the folder cannot be moved, nothing else is done and no new file exists.
       if (!Move(path.parent_path(), to)) return NameTaken{false, std::nullopt, {}};
       // The folder is made again, since the move took it away, before the new file is written
       // under the old name.
       fs::create_directory(path.parent_path());
       WriteBytes(path, newer);
       return NameTaken{true, to / path.filename(), path};
     },
     false},
    // The path then leads through a file: the system says "not a directory", not "no such file".
    {"folder_moved_away_and_a_file_put_where_it_was",
     [](const fs::path& path, const std::vector<std::uint8_t>& newer) {
       const fs::path to = FolderBeside(path);
       if (!Move(path.parent_path(), to)) return NameTaken{false, std::nullopt, {}};
       // NewFileAt names this file at the folder's old path, not the save's path.
       WriteBytes(path.parent_path(), newer);
       return NameTaken{true, to / path.filename(), path.parent_path()};
     },
     false},
}};

}  // namespace

std::span<const TakeName> WaysToTakeAName() { return kWays; }

}  // namespace tilewright::testing
