// Paths longer than Windows opens in their ordinary form.
#include <gtest/gtest.h>

#include "cli/long_paths.h"
#include "cli/platform.h"
#include "support/temp_dir.h"

namespace tilewright::cli {
namespace {

TEST(LongPathsTest, AFullPathTakesTheFormThatOpensAtAnyLength) {
  const std::wstring folder(250, L'f');
  struct Case {
    std::wstring Full;
    std::wstring Extended;
  };
  const Case cases[] = {
      {L"C:\\" + folder + L"\\world.sav", L"\\\\?\\C:\\" + folder + L"\\world.sav"},
      {L"\\\\server\\share\\" + folder + L"\\world.sav", L"\\\\?\\UNC\\server\\share\\" + folder + L"\\world.sav"},
      {L"\\\\?\\C:\\" + folder + L"\\world.sav", L"\\\\?\\C:\\" + folder + L"\\world.sav"},
      {L"\\\\?\\UNC\\server\\share\\world.sav", L"\\\\?\\UNC\\server\\share\\world.sav"},
      {L"\\\\.\\COM1", L"\\\\.\\COM1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtendedLengthPath(c.Full), c.Extended);
}

#ifdef _WIN32

// PathToOpen leaves short arguments exactly as given, slashes and '..' included, and changes only
// long ones. A long one is made absolute against the current folder, its separators become
// backslashes and '..' is resolved before the prefix is added.
TEST(LongPathsTest, OnlyAPathTooLongForTheOrdinaryFormIsChanged) {
  const std::string folder(250, 'f');
  const std::wstring wideFolder(250, L'f');
  const std::wstring here = std::filesystem::current_path().wstring();
  struct Case {
    std::string Argument;
    std::wstring Opened;
  };
  const Case cases[] = {
      {"C:\\Games\\world.sav", L"C:\\Games\\world.sav"},
      {"world.sav", L"world.sav"},
      {"C:/Games/../Games/world.sav", L"C:/Games/../Games/world.sav"},
      {"C:\\" + folder + "\\world.sav", L"\\\\?\\C:\\" + wideFolder + L"\\world.sav"},
      // The \\?\ form takes neither / nor ..: they are resolved first, as Windows would.
      {"C:/" + folder + "/old/../world.sav", L"\\\\?\\C:\\" + wideFolder + L"\\world.sav"},
      {"\\\\server\\share\\" + folder + "\\world.sav", L"\\\\?\\UNC\\server\\share\\" + wideFolder + L"\\world.sav"},
      {folder + "\\world.sav", L"\\\\?\\" + here + L"\\" + wideFolder + L"\\world.sav"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathToOpen(c.Argument).wstring(), c.Opened) << c.Argument;
}

#endif

}  // namespace
}  // namespace tilewright::cli
