#include "window_win32/settings_key.h"

namespace tilewright::testing {

SettingsKey::SettingsKey() {
  static int made = 0;
  path_ = L"Software\\Tilewright tests\\" + std::to_wstring(::GetCurrentProcessId()) + L"." + std::to_wstring(++made);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

SettingsKey::~SettingsKey() {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  // The parent goes too once the last test's key is gone; it fails while others remain.
  ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Tilewright tests");
}

}  // namespace tilewright::testing
