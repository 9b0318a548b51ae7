// The window's states as the user sees them: at the start, with a file of one map or several,
// and with none again.
#include "support/row_texts.h"
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using WindowStatesTest = WindowTest;

// The rows' texts, all ASCII, as the list boxes hold them.
std::vector<std::wstring> Wide(const std::vector<std::string>& texts) {
  std::vector<std::wstring> wide;
  for (const std::string& text : texts) wide.emplace_back(text.begin(), text.end());
  return wide;
}

TEST_F(WindowStatesTest, StartsWithNoFile) {
  wchar_t title[64] = {};
  ::GetWindowTextW(Window(), title, 64);
  EXPECT_EQ(std::wstring(title), L"Tilewright");
  const std::pair<Control, const wchar_t*> captions[] = {
      {Control::lblFile, L"Civilization II savegame:"}, {Control::cmdBrowse, L"Browse..."},
      {Control::fraImprove, L"Edit tile improvements"}, {Control::lblApply, L"..."},
      {Control::lblToFrom, L"to all ..."},               {Control::cmdOK, L"OK"},
      {Control::cmdCancel, L"Cancel"},                   {Control::cmdApply, L"Apply"},
      {Control::cmdHelp, L"Help"},                       {Control::txtFile, L""},
      {Control::cboAddRemove, L"Add"},
  };
  for (const auto& [control, caption] : captions) EXPECT_EQ(Text(control), caption) << ControlName(control);

  EXPECT_FALSE(Visible(Control::tabMaps));
  EXPECT_TRUE(Rows(Control::lstApply).empty());
  EXPECT_TRUE(Rows(Control::lstImprove).empty());
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove, Control::cmdOK,
                                Control::cmdApply}) {
    EXPECT_FALSE(Enabled(control)) << ControlName(control);
  }
  for (const Control control : {Control::txtFile, Control::cmdBrowse, Control::cmdCancel, Control::cmdHelp}) {
    EXPECT_TRUE(Enabled(control)) << ControlName(control);
  }
  EXPECT_EQ(Focus(), Control::cmdCancel);
  // The path box cannot be typed into.
  EXPECT_TRUE(::GetWindowLongPtrW(Child(Control::txtFile), GWL_STYLE) & ES_READONLY);
  ASSERT_NE(::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOW));
  for (const Control field : {Control::txtFile, Control::lstApply, Control::lstImprove}) {
    EXPECT_EQ(Background(field), ::GetSysColor(COLOR_BTNFACE)) << ControlName(field);
  }
}

TEST_F(WindowStatesTest, ShowsAFileOfAnyNumberOfMapsAndThenNone) {
  struct Case {
    std::int16_t Version;
    std::int16_t ExtraMaps;
    std::vector<std::wstring> Tabs;
  };
  const Case cases[] = {
      {39, 0, {}},
      {49, 1, {L"Map 1", L"Map 2"}},
      {50, 3, {L"Map 1", L"Map 2", L"Map 3", L"Map 4"}},
      {49, 2, {L"Map 1", L"Map 2", L"Map 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tabs.size());
    const auto path = WriteSave("maps" + std::to_string(c.Tabs.size()) + ".sav", {.Version = c.Version, .ExtraMaps = c.ExtraMaps});
    Browse(path);
    EXPECT_EQ(Text(Control::txtFile), path.wstring());
    for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove, Control::cmdOK,
                                  Control::cmdApply}) {
      EXPECT_TRUE(Enabled(control)) << ControlName(control);
    }
    for (const Control field : {Control::lstApply, Control::lstImprove}) {
      EXPECT_EQ(Background(field), ::GetSysColor(COLOR_WINDOW)) << ControlName(field);
    }
    EXPECT_EQ(Background(Control::txtFile), ::GetSysColor(COLOR_BTNFACE)) << "the path box keeps the button face";
    const auto maps = static_cast<std::int16_t>(c.ExtraMaps + 1);
    EXPECT_EQ(Rows(Control::lstApply), Wide(ApplyRowsShown(maps)));
    EXPECT_EQ(Rows(Control::lstImprove), Wide(ImproveRowsShown(maps)));
    EXPECT_EQ(Tabs(), c.Tabs);
    if (!c.Tabs.empty()) {
      EXPECT_EQ(SelectedTab(), 1);
    }
    EXPECT_EQ(Selected(Control::lstApply), "");
    EXPECT_EQ(Selected(Control::lstImprove), "");
  }
  EXPECT_TRUE(dialogs_.size() == 4 && !dialogs_[0].Caption.empty()) << "one dialog per Browse...";

  // A file that is no save: the window goes back to no file.
  WriteBytes(dir_ / "notes.txt", {'h', 'i'});
  Browse(dir_ / "notes.txt");
  EXPECT_EQ(Text(Control::txtFile), L"");
  EXPECT_TRUE(Rows(Control::lstApply).empty());
  EXPECT_TRUE(Rows(Control::lstImprove).empty());
  EXPECT_TRUE(Tabs().empty());
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove, Control::cmdOK,
                                Control::cmdApply}) {
    EXPECT_FALSE(Enabled(control)) << ControlName(control);
  }
  EXPECT_EQ(Background(Control::lstApply), ::GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace tilewright::testing
