#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window_model/map_window_view.h"
#include "window_model/window_view.h"

namespace tilewright::testing {

// A message the model showed, and whether the busy cursor was up at that moment.
struct ShownMessage {
  bool Warning = false;
  std::string Text;
  bool Busy = false;
};

// A face of the window that only keeps what it was told to show, as a user would see it.
class RecordingView final : public WindowView {
 public:
  void SetText(TextControl control, std::string_view text) override { Texts[ControlOf(control)] = std::string(text); }
  void SetEnabled(Control control, bool enabled) override { Enabled[control] = enabled; }
  void SetFieldColour(Control control, FieldColour colour) override { Colours[control] = colour; }
  void SetComboChoice(int index) override { ComboChoice = index; }
  void SetRows(ListControl list, const std::vector<std::string>& rows) override;
  void SetSelectedRows(ListControl list, const std::vector<int>& rows) override;
  void ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) override;
  void SetApplyPreview(std::string_view text) override { Preview = std::string(text); }
  void SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) override {
    MenuCommands[command] = {std::string(caption), enabled};
  }
  void SetMenuChecked(MenuCommand command, bool checked) override { MenuChecked[command] = checked; }
  void SetRecentFiles(const std::vector<std::string>& captions) override { RecentFiles = captions; }
  void SetBusy(bool busy) override;
  // Nothing while another window is active, as a face reports it.
  std::optional<Control> FocusedControl() const override { return Active ? Focus : std::nullopt; }
  void SetFocus(Control control) override { Focus = control; }
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override;
  void ShowWarning(std::string_view text) override { Messages.push_back({true, std::string(text), Busy}); }
  void ShowInformation(std::string_view text) override { Messages.push_back({false, std::string(text), Busy}); }
  void Close() override { Closed = true; }

  // The text a control shows; the empty text when none was ever set.
  std::string Text(Control control) const;
  bool IsEnabled(Control control) const;
  std::vector<std::string> RowsOf(ListControl list) const;
  // The selected rows of a list, as an IndexList text ("2.5.13").
  std::string Selected(ListControl list) const;

  std::map<Control, std::string> Texts;
  std::map<Control, bool> Enabled;
  std::map<Control, FieldColour> Colours;
  int ComboChoice = -1;
  std::map<ListControl, std::vector<std::string>> Rows;
  std::map<ListControl, std::vector<bool>> SelectedRows;
  std::vector<std::string> Tabs;  // empty while the strip is hidden
  int TabWidthTwips = 0;
  std::string Preview;
  struct MenuCommandShown {
    std::string Caption;
    bool Enabled = false;
    bool operator==(const MenuCommandShown&) const = default;
  };
  std::map<MenuCommand, MenuCommandShown> MenuCommands;
  std::map<MenuCommand, bool> MenuChecked;
  std::vector<std::string> RecentFiles;
  bool Busy = false;
  int BusyTurnedOn = 0;
  std::optional<Control> Focus;
  bool Active = true;
  std::vector<ShownMessage> Messages;
  bool Closed = false;

  // The open-file dialog: what it was asked to show, and what the user answers, in turn.
  std::vector<OpenDialogRequest> DialogRequests;
  std::deque<OpenDialogAnswer> DialogAnswers;
};

// The map window, as a user would see it.
class RecordingMapView final : public MapWindowView {
 public:
  void ShowMapWindow(bool shown) override { Shown = shown; }
  void SetMapWindowTitle(std::string_view title) override { Title = std::string(title); }
  void ShowMapPicture(const picture::PixelImage& image) override {
    Picture = image;
    Notice.clear();
    ++PicturesShown;
  }
  void ShowMapNotice(std::string_view text) override {
    Notice = std::string(text);
    Picture = {};
  }
  void ScrollMapTo(PixelPoint offset) override { Offset = offset; }
  void SetMapStatus(std::string_view text) override { Status = std::string(text); }
  void SetMapLegend(const std::vector<LegendEntry>& entries) override { Legend = entries; }
  void ShowLimits(const LimitsShown& limits) override { Limits = limits; }

  // The colour of a pixel of the picture shown.
  picture::Rgb ColourAt(int x, int y) const { return Picture.Palette[Picture.IndexAt(x, y)]; }

  bool Shown = false;
  std::string Title;
  picture::PixelImage Picture;
  int PicturesShown = 0;
  std::string Notice;
  PixelPoint Offset;
  std::string Status;
  std::vector<LegendEntry> Legend;
  LimitsShown Limits;
};

}  // namespace tilewright::testing
