// tilewright.exe itself, started as a user or a script starts it: its answers on the command
// line, and a file given to it, which it loads as Browse... would.
#include <gtest/gtest.h>

#include "support/started_program.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_win32/menu_ids.h"

namespace tilewright::testing {
namespace {

// Reads a window's text with WM_GETTEXT into a zeroed buffer of 1024 characters, so longer text
// comes back cut to 1023 characters and is still terminated.
std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  ::SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

// Each block starts the program afresh with the temporary folder given and checks its exit code
// and what reached each stream: 0 for --version and --help, and 2 for an unknown option, which
// writes nothing to the output.
TEST(ProgramTest, AnswersHelpVersionAndMistakesWhereItsOutputGoes) {
  TempDir dir;
  {
    StartedProgram program(TILEWRIGHT_PROGRAM, {L"--version"}, dir.Path());
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(program.Out(), "tilewright 1.0.0\r\n");
  }
  {
    StartedProgram program(TILEWRIGHT_PROGRAM, {L"--help"}, dir.Path());
    EXPECT_EQ(program.Wait(), 0);
    // The first 27 characters are the usage line with its CRLF and the first letter of the line
    // after it.
    EXPECT_EQ(program.Out().substr(0, 27), "Usage: tilewright [FILE]\r\nA");
  }
  {
    StartedProgram program(TILEWRIGHT_PROGRAM, {L"--bogus"}, dir.Path());
    EXPECT_EQ(program.Wait(), 2);
    EXPECT_EQ(program.Err(), "tilewright: unknown option '--bogus' (see tilewright --help)\r\n");
    EXPECT_EQ(program.Out(), "");
  }
}

// Here no folder is given, and the mistake of naming two files is answered in a standard dialog
// box, found by its window class #32770.
TEST(ProgramTest, WithNowhereToWriteItAnswersInAMessageBox) {
  StartedProgram program(TILEWRIGHT_PROGRAM, {L"a.sav", L"b.sav"});
  const HWND box = program.WaitForWindow(L"Tilewright", L"#32770");
  ASSERT_NE(box, nullptr);
  std::wstring text;
  // The dialog's children are its button and its text, so the longest text among them is taken as
  // the message.
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (TextOf(child).size() > text.size()) text = TextOf(child);
  }
  EXPECT_EQ(text, L"tilewright: opens one file at a time, but was given 2 (see tilewright --help)");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(program.Wait(), 2);
}

TEST(ProgramTest, AFileGivenLoadsOnceTheWindowIsUp) {
  TempDir dir;
  // A name outside ASCII, as any user may have: it goes through the wide command line.
  const auto path = dir.Path() / std::filesystem::path(u8"Römische Kampagne.sav");
  WriteBytes(path, BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  StartedProgram program(TILEWRIGHT_PROGRAM, {path.wstring()});
  const HWND window = program.WaitForWindow(L"Tilewright", L"TilewrightMainWindow");
  ASSERT_NE(window, nullptr);
  const HWND pathBox = ::FindWindowExW(window, nullptr, L"Edit", nullptr);
  ASSERT_NE(pathBox, nullptr);
  std::wstring shown;
  // The file loads only after the window is up, so the path box is polled up to 100 times at 50
  // ms, about five seconds, until it shows text.
  for (int tries = 0; tries < 100 && shown.empty(); ++tries) {
    ::Sleep(50);
    shown = TextOf(pathBox);
  }
  EXPECT_EQ(shown, path.wstring());
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.Wait(), 0);
  // Kept for Open Recent where Windows programs keep a user's settings.
  wchar_t kept[1024] = {};
  // RegGetValueW takes and returns the buffer size in bytes, not in characters.
  DWORD bytes = sizeof(kept);
  EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tilewright\\Recent Files", L"File1", RRF_RT_REG_SZ, nullptr,
                           kept, &bytes),
            ERROR_SUCCESS);
  // The stored path must match in full, its letters outside ASCII included.
  EXPECT_EQ(kept, path.wstring());
}

TEST(ProgramTest, AboutTellsTheProgramsVersion) {
  StartedProgram program(TILEWRIGHT_PROGRAM, {});
  const HWND window = program.WaitForWindow(L"Tilewright", L"TilewrightMainWindow");
  ASSERT_NE(window, nullptr);
  // Help > About Tilewright, as the menu sends it.
  ::PostMessageW(window, WM_COMMAND, win32::IdOf(MenuCommand::About), 0);
  const HWND box = program.WaitForWindow(L"Tilewright", L"#32770");
  ASSERT_NE(box, nullptr);
  std::wstring text;
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (TextOf(child).size() > text.size()) text = TextOf(child);
  }
  // The 17 characters are the name, a space, the five characters of the version and the line
  // break.
  EXPECT_EQ(text.substr(0, 17), L"Tilewright 1.0.0\n") << "the version the program is built as";
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
}  // namespace tilewright::testing
