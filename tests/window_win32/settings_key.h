#pragma once

#include <windows.h>

#include <string>

namespace tilewright::testing {

// A registry key of the test's own under HKEY_CURRENT_USER, in place of the program's settings
// key, so that no test reads or changes the user's settings; deleted with all it holds when
// the test is done.
class SettingsKey {
 public:
  SettingsKey();
  ~SettingsKey();
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace tilewright::testing
