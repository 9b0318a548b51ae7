#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace tilewright {

// Where the files loaded last are kept between runs: the platform's usual place for a user's
// settings, which each face knows.
class RecentFilesStore {
 public:
  virtual ~RecentFilesStore() = default;
  virtual std::vector<std::filesystem::path> Load() = 0;
  virtual void Save(const std::vector<std::filesystem::path>& files) = 0;
};

// A store that keeps nothing, for a window that is to remember nothing.
std::shared_ptr<RecentFilesStore> NoRecentFilesStore();

// The files loaded last, the latest first, each once.
class RecentFiles {
 public:
  static constexpr std::size_t kMost = 8;

  explicit RecentFiles(std::shared_ptr<RecentFilesStore> store);

  const std::vector<std::filesystem::path>& Files() const { return files_; }
  // A file was loaded: it moves to the top.
  void Loaded(const std::filesystem::path& file);
  // A file that is gone leaves the list.
  void Gone(const std::filesystem::path& file);

 private:
  void Forget(const std::filesystem::path& file);

  std::shared_ptr<RecentFilesStore> store_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace tilewright
