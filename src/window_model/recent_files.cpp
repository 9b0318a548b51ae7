/*
 * Keeps the files loaded last, latest first and each once, and writes the list through the store
 * after every change. The constructor reads the store once; Loaded moves a file to the front and
 * trims to kMost; Gone drops it. Both go through Forget, whose SameName match treats names
 * differing only in case as one file on Windows.
 */
#include "window_model/recent_files.h"

#include <algorithm>
#include <cwctype>

namespace tilewright {
namespace {

// Load gives an empty list and Save keeps nothing, so a window on this store always starts with no
// recent files.
class NoStore final : public RecentFilesStore {
 public:
  std::vector<std::filesystem::path> Load() override { return {}; }
  void Save(const std::vector<std::filesystem::path>&) override {}
};

// Whether two paths name the same file as the system spells names: on Windows in either case.
bool SameName(const std::filesystem::path& one, const std::filesystem::path& other) {
#ifdef _WIN32
  // lexically_normal folds "a/./b" and "a/x/../b" to "a/b" without touching the disk.
  const std::wstring a = one.lexically_normal().native();
  const std::wstring b = other.lexically_normal().native();
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
#else
  return one.lexically_normal() == other.lexically_normal();
#endif
}

}  // namespace

std::shared_ptr<RecentFilesStore> NoRecentFilesStore() { return std::make_shared<NoStore>(); }

RecentFiles::RecentFiles(std::shared_ptr<RecentFilesStore> store) : store_(std::move(store)) {
  for (const std::filesystem::path& file : store_->Load()) {
    // Empty paths and anything past kMost are skipped; a repeat is also skipped and takes no
    // place.
    if (file.empty() || files_.size() == kMost) continue;
    const bool known = std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return SameName(f, file); });
    if (!known) files_.push_back(file);
  }
}

void RecentFiles::Forget(const std::filesystem::path& file) {
  std::erase_if(files_, [&](const std::filesystem::path& known) { return SameName(known, file); });
}

void RecentFiles::Loaded(const std::filesystem::path& file) {
  Forget(file);
  // Forget first, so a file loaded again that stood third moves to the front once, not twice.
  files_.insert(files_.begin(), file);
  // With 8 files kept, the new ninth entry pushes the oldest off the end.
  if (files_.size() > kMost) files_.resize(kMost);
  store_->Save(files_);
}

void RecentFiles::Gone(const std::filesystem::path& file) {
  const std::size_t before = files_.size();
  Forget(file);
  // A file that was not in the list leaves it unchanged and costs no save.
  if (files_.size() != before) store_->Save(files_);
}

}  // namespace tilewright
