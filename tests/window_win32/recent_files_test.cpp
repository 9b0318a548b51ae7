// The files loaded last, kept in the registry as Windows programs keep a user's settings: under
// the settings key, subkey "Recent Files", values File1 to File8, the latest first. The tests
// use a key of their own in place of HKEY_CURRENT_USER\Software\Tilewright.
#include "window_win32/registry_recent_files.h"
#include "window_win32/wide_text.h"
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

// The values under the key, read as any registry tool reads them.
std::vector<std::pair<std::wstring, std::wstring>> Values(const SettingsKey& key) {
  std::vector<std::pair<std::wstring, std::wstring>> values;
  HKEY recent = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, (key.Path() + L"\\Recent Files").c_str(), 0, KEY_READ, &recent) != ERROR_SUCCESS) {
    return values;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[64] = {};
    DWORD nameLength = 64;
    wchar_t data[1024] = {};
    DWORD dataBytes = sizeof(data);
    DWORD type = 0;
    if (::RegEnumValueW(recent, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data), &dataBytes) !=
        ERROR_SUCCESS) {
      break;
    }
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << name;
    values.emplace_back(name, data);
  }
  ::RegCloseKey(recent);
  std::sort(values.begin(), values.end());
  return values;
}

TEST(RecentFilesTest, TheRegistryKeepsTheLatestEightUnderFile1ToFile8) {
  const SettingsKey key;
  const auto store = win32::RegistryRecentFiles(HKEY_CURRENT_USER, key.Path());
  EXPECT_TRUE(store->Load().empty()) << "nothing kept yet";
  std::vector<std::filesystem::path> files;
  for (int i = 1; i <= 8; ++i) files.emplace_back(L"C:\\saves\\game " + std::to_wstring(i) + L".sav");
  files[2] = L"C:\\saves\\Tom & Jerry's Römerreich.sav";
  store->Save(files);
  EXPECT_EQ(win32::RegistryRecentFiles(HKEY_CURRENT_USER, key.Path())->Load(), files);
  const auto values = Values(key);
  ASSERT_EQ(values.size(), 8u);
  EXPECT_EQ(values[0], (std::pair<std::wstring, std::wstring>{L"File1", L"C:\\saves\\game 1.sav"}));
  EXPECT_EQ(values[2], (std::pair<std::wstring, std::wstring>{L"File3", L"C:\\saves\\Tom & Jerry's Römerreich.sav"}));
  EXPECT_EQ(values[7].first, L"File8");

  // Fewer files leave no old value behind.
  store->Save({files[5], files[0]});
  EXPECT_EQ(Values(key), (std::vector<std::pair<std::wstring, std::wstring>>{
                             {L"File1", L"C:\\saves\\game 6.sav"}, {L"File2", L"C:\\saves\\game 1.sav"}}));
}

// The window of the next run finds the files in Open Recent, an "&" in a name shown as one
// (doubled, as a menu takes a plain "&"), and loads one from there.
TEST(RecentFilesTest, TheNextRunsWindowOffersTheFilesLoadedInThisOne) {
  TempDir dir;
  const auto key = std::make_shared<SettingsKey>();
  const auto faults = std::make_shared<FaultPlan>();
  const auto first = dir.Path() / "Tom & Jerry.sav";
  const auto second = dir.Path() / "second.sav";
  WriteBytes(first, BuildSave({.Version = 39}).Bytes);
  WriteBytes(second, BuildSave({.Version = 40}).Bytes);
  {
    Win32Face run(faults, std::nullopt, key);
    run.Drop({first});
    run.Drop({second});
    run.CloseBox();
  }
  Win32Face next(faults, std::nullopt, key);
  const std::wstring folder = dir.Path().wstring();
  EXPECT_EQ(next.RecentFiles(), (std::vector<std::string>{"&1 " + win32::Utf8(folder + L"\\second.sav"),
                                                          "&2 " + win32::Utf8(folder + L"\\Tom && Jerry.sav")}));
  next.PressKeys("Alt+F");
  next.PressKeys("R");
  next.PressKeys("2");
  EXPECT_EQ(next.WideText(Control::txtFile), first.wstring());
  EXPECT_EQ(Values(*key)[0].second, first.wstring()) << "now the latest";
}

}  // namespace
}  // namespace tilewright::testing
