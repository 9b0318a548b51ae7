// What tilewright.exe carries in its resources, as Windows reads them: the manifest that gives it
// visual styles, per-monitor DPI, long paths and UTF-8; its version; its icon at every size.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilewright::testing {
namespace {

// Each test reads the built program file as data: loaded with LOAD_LIBRARY_AS_DATAFILE and
// LOAD_LIBRARY_AS_IMAGE_RESOURCE, none of its code runs, and module_ stays null if loading fails,
// which the tests using it assert first.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest()
      : module_(::LoadLibraryExW(TILEWRIGHT_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ResourcesTest() override {
    if (module_ != nullptr) ::FreeLibrary(module_);
  }

  // Returns the raw bytes of one resource, or an empty string when there is none, so every search
  // in the result then simply fails.
  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    const HRSRC found = ::FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const auto* data = static_cast<const char*>(::LockResource(::LoadResource(module_, found)));
    return std::string(data, ::SizeofResource(module_, found));
  }

  HMODULE module_;
};

TEST_F(ResourcesTest, TheManifestAsksForWhatTheWindowNeeds) {
  ASSERT_NE(module_, nullptr);
  // Type 24 is RT_MANIFEST, and name 1 is the manifest Windows reads for a program when it starts.
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  // Each line is looked for exactly as written, so any change of spacing or attribute order in the
  // manifest fails the test.
  for (const char* line : {
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
           R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
           R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
           R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>)",
           R"(<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>)",
           R"(<assemblyIdentity type="win32" name="Tilewright.Tilewright" version="1.0.0.0")",
       }) {
    EXPECT_NE(manifest.find(line), std::string::npos) << line;
  }
}

TEST_F(ResourcesTest, TheVersionNamesTheProgram) {
  DWORD ignored = 0;
  // This test reads the version through the version API by file name and does not use module_.
  const DWORD size = ::GetFileVersionInfoSizeW(TILEWRIGHT_PROGRAM, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoW(TILEWRIGHT_PROGRAM, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The fixed block holds four 16-bit parts: major and minor in the high and low words of
  // dwFileVersionMS, build and revision in dwFileVersionLS.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);  // 1.0
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);  // .0.0
  const std::pair<const wchar_t*, const wchar_t*> strings[] = {
      {L"ProductName", L"Tilewright"},
      {L"FileVersion", L"1.0.0"},
      {L"OriginalFilename", L"tilewright.exe"},
      {L"LegalCopyright", L"Copyright (c) The Tilewright authors. MIT License."},
  };
  for (const auto& [name, expected] : strings) {
    wchar_t* value = nullptr;
    // The strings are looked up only in the string table keyed 040904B0; a table under another key
    // would not be found.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length)) << name;
    EXPECT_EQ(std::wstring(value), expected);
  }
}

TEST_F(ResourcesTest, TheIconComesAtEverySizeTheSystemAsksFor) {
  ASSERT_NE(module_, nullptr);
  const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  // A header of three words, then one 14-byte entry per image, its width in the first byte
  // (0 standing for 256).
  ASSERT_GE(group.size(), 6u);
  // The image count is taken from the low byte of the third word, at offset 4.
  const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]));
  // Seven images give 6 + 14 × 7 = 104 bytes; any other size means the count and the entries
  // disagree.
  ASSERT_EQ(group.size(), 6 + 14 * count);
  std::vector<int> widths;
  for (std::size_t i = 0; i < count; ++i) {
    const auto width = static_cast<unsigned char>(group[6 + 14 * i]);
    widths.push_back(width == 0 ? 256 : width);
  }
  // The list must hold exactly these widths in this order, with no others.
  EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace
}  // namespace tilewright::testing
