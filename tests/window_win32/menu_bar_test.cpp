// What only this face does with the menu bar: the Windows menus as Windows holds them, with the
// shortcuts' texts after a tab, and the shortcuts taken in the message loop without taking the
// keys a dialog and a list need.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using MenuBarTest = WindowTest;

std::wstring ItemText(HMENU menu, int position) {
  wchar_t text[256] = {};
  ::GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return text;
}

std::vector<std::wstring> Items(HMENU menu) {
  std::vector<std::wstring> items;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    items.push_back((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) ? L"-" : ItemText(menu, i));
  }
  return items;
}

TEST_F(MenuBarTest, TheMenusHoldTheCommandsWithTheirAccessKeysAndWindowsShortcuts) {
  const HMENU bar = ::GetMenu(Window());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Items(bar), (std::vector<std::wstring>{L"&File", L"&Edit", L"&View", L"&Help"}));
  // No Ctrl+Q and no Ctrl+Shift+Z: those are Linux's.
  const std::vector<std::vector<std::wstring>> menus = {
      {L"&Open...\tCtrl+O", L"Open &Recent", L"-", L"E&xit"},
      {L"&Undo Apply\tCtrl+Z", L"&Redo Apply\tCtrl+Y"},
      {L"&Map\tCtrl+M"},
      {L"&Help\tF1", L"&About Tilewright"},
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Items(::GetSubMenu(bar, i)), menus[static_cast<std::size_t>(i)]);
  EXPECT_NE(::GetSubMenu(::GetSubMenu(bar, 0), 1), nullptr) << "Open Recent opens a menu of its own";

  // After an Apply, Undo names it and keeps its shortcut.
  Load(WriteSave("one.sav", {.Version = 39, .TileCount = 8}));
  ClickRow(ListControl::lstApply, 7);  // Pollution
  ClickRow(ListControl::lstImprove, 0);
  ClickRow(ListControl::lstImprove, 10, RowClick::Shift);  // on every terrain
  Win32Face::Click(Control::cmdApply);
  const std::wstring undo = ItemText(::GetSubMenu(bar, 1), 0);
  EXPECT_EQ(undo.substr(0, 12), L"&Undo Apply:");
  EXPECT_EQ(undo.substr(undo.size() - 7), L"\tCtrl+Z");
}

// The client area keeps the design's size under the menu bar, at either density: the bar lies
// above it, in the window's frame.
TEST_F(MenuBarTest, TheMenuBarLiesAboveTheDesignsClientAreaAtEitherDpi) {
  for (const auto& [dpi, width, height] : {std::tuple{144u, 494L, 542L}, std::tuple{96u, 329L, 361L}}) {
    SCOPED_TRACE(dpi);
    RECT suggested{};
    ::GetWindowRect(Window(), &suggested);
    ::SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    ::GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(::GetMenuBarInfo(Window(), OBJID_MENU, 0, &bar));
    POINT corner{0, 0};
    ::ClientToScreen(Window(), &corner);
    RECT window{};
    ::GetWindowRect(Window(), &window);
    EXPECT_GT(bar.rcBar.top, window.top) << "under the title bar";
    EXPECT_LT((bar.rcBar.top + bar.rcBar.bottom) / 2, corner.y) << "above the client area";
    EXPECT_EQ(Placed(Control::lblFile).top, height == 361 ? 8 : 12) << "the first control where the design puts it";
  }
}

// The shortcuts are Ctrl and a letter, and F1: a plain letter still takes a list to the row that
// starts with it, and Tab, Enter and Esc do what they do in a dialog, also with the map window up.
TEST_F(MenuBarTest, TheShortcutsLeavePlainLettersTabEnterAndEscapeAlone) {
  Load(WriteSave("one.sav", {.Version = 39}));
  PressKeys("Ctrl+M");
  ASSERT_TRUE(MapWindowShown());
  FocusOn(Control::lstImprove);
  // Mountains, Ocean, and after it Fortress.
  for (const auto& [letter, row] : {std::pair{"M", 5}, std::pair{"O", 10}, std::pair{"F", 17}}) {
    PressKeys(letter);
    EXPECT_EQ(::SendMessageW(Child(Control::lstImprove), LB_GETCARETINDEX, 0, 0), row) << letter;
  }
  EXPECT_TRUE(MapWindowShown()) << "M alone is no shortcut";
  EXPECT_TRUE(Messages().empty()) << "O alone opens nothing";

  PressKey(Key::Tab);
  EXPECT_EQ(Focus(), Control::cboAddRemove);
  PressKey(Key::ShiftTab);
  EXPECT_EQ(Focus(), Control::lstImprove);
  FocusOn(Control::cmdHelp);
  PressKey(Key::Return);
  EXPECT_EQ(Messages().size(), 1u) << "Enter pressed the focused Help button";
  PressKey(Key::Escape);
  EXPECT_TRUE(Ended()) << "Esc in the main window cancels, with the map window up too";
}

// The shortcuts work from the map window as well: the user looks at the map and takes an Apply
// back there.
TEST_F(MenuBarTest, TheShortcutsWorkInTheMapWindowToo) {
  const auto path = WriteSave("one.sav", {.Version = 39, .TileCount = 8});
  const std::vector<std::uint8_t> before = ReadBytes(path);
  Load(path);
  ClickRow(ListControl::lstApply, 4);
  ClickRow(ListControl::lstImprove, 0);
  ClickRow(ListControl::lstImprove, 10, RowClick::Shift);
  Win32Face::Click(Control::cmdApply);
  ASSERT_NE(ReadBytes(path), before);
  PressKeys("Ctrl+M");
  PressKeysInMapWindow("Ctrl+Z");
  EXPECT_EQ(ReadBytes(path), before);
  PressKeysInMapWindow("Ctrl+M");
  EXPECT_FALSE(MapWindowShown());
  EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace tilewright::testing
