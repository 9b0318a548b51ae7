#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace tilewright::testing
