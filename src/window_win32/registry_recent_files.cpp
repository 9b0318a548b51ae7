/*
 * Keeps the recent-files list as numbered text values under one registry key, read in order until
 * one is missing and written in full over the last list. The store holds only the root and the
 * key's path, and opens the key afresh for each load and save.
 */
#include "window_win32/registry_recent_files.h"

#include <cwchar>
#include <optional>
#include <vector>

#include "window_win32/win32_handles.h"

namespace tilewright::win32 {
namespace {

constexpr wchar_t kRecentFiles[] = L"\\Recent Files";

// Names count from 1: index 0 is File1.
std::wstring ValueName(std::size_t index) { return L"File" + std::to_wstring(index + 1); }

struct CloseKeyRelease {
  void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using UniqueKey = Owned<HKEY, CloseKeyRelease>;

// A value that is missing, or no text, ends the list: what follows it was not written by us.
std::optional<std::wstring> TextValue(HKEY key, const std::wstring& name) {
  DWORD bytes = 0;
  if (::RegGetValueW(key, nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The first call's size is in bytes and may or may not count a terminator; one more character
  // leaves room either way.
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (::RegGetValueW(key, nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Cut at the first NUL, so the spare room and the terminator stay out of the text.
  text.resize(std::wcslen(text.c_str()));
  return text;
}

class RegistryStore final : public RecentFilesStore {
 public:
  RegistryStore(HKEY root, std::wstring key) : root_(root), key_(std::move(key) + kRecentFiles) {}

  std::vector<std::filesystem::path> Load() override {
    std::vector<std::filesystem::path> files;
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(root_, key_.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return files;
    const UniqueKey key(opened);
    for (std::size_t i = 0; i < RecentFiles::kMost; ++i) {
      std::optional<std::wstring> file = TextValue(key.Get(), ValueName(i));
      if (!file) break;
      files.emplace_back(std::move(*file));
    }
    return files;
  }

  // Settings that cannot be kept are no reason to trouble the user: the list lives on in the
  // window until the program ends.
  void Save(const std::vector<std::filesystem::path>& files) override {
    HKEY created = nullptr;
    if (::RegCreateKeyExW(root_, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr) != ERROR_SUCCESS) {
      return;
    }
    const UniqueKey key(created);
    for (std::size_t i = 0; i < RecentFiles::kMost; ++i) {
      const std::wstring name = ValueName(i);
      // Values past the list are deleted, so a shorter list leaves no old entries for Load to read
      // on.
      if (i >= files.size()) {
        ::RegDeleteValueW(key.Get(), name.c_str());
        continue;
      }
      // The size written counts the terminating NUL as well.
      const std::wstring& file = files[i].native();
      ::RegSetValueExW(key.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                       static_cast<DWORD>((file.size() + 1) * sizeof(wchar_t)));
    }
  }

 private:
  HKEY root_;
  std::wstring key_;
};

}  // namespace

std::shared_ptr<RecentFilesStore> RegistryRecentFiles(HKEY root, std::wstring key) {
  return std::make_shared<RegistryStore>(root, std::move(key));
}

}  // namespace tilewright::win32
