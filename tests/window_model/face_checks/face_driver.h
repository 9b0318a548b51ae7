#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/faulty_file.h"
#include "window_model/control.h"
#include "window_model/map_settings.h"

namespace tilewright::testing {

// A key the user presses where the keyboard focus is.
enum class Key { Tab, ShiftTab, Escape, Return, Space, Down, Right };
// How a row of a list is clicked.
enum class RowClick { Plain, Shift, Ctrl };

// A message box the window showed, as the user read it.
struct MessageSeen {
  bool Warning = false;  // else information
  std::string Text;
  bool Busy = false;  // the busy cursor was up when it came
};

// One face of the window, shown on a display and driven as a user drives it: real clicks and
// keys through the toolkit, real dialogs answered. Each face's tests supply one (StartFace); the
// face checks run against both. Texts are UTF-8.
class FaceDriver {
 public:
  virtual ~FaceDriver() = default;

  // What the user does. A click on a control that is disabled or hidden does nothing.
  virtual void Click(Control button) = 0;
  virtual void ClickRow(ListControl list, int row, RowClick how = RowClick::Plain) = 0;
  virtual void ClickTab(int mapNumber) = 0;
  // Changes the drop-down list's choice with the keyboard, as a user does without opening it.
  virtual void ChooseInCombo(int index) = 0;
  // Puts the focus on a control as a click on it would, without anything else a click does.
  virtual void FocusOn(Control control) = 0;
  virtual void PressKey(Key key) = 0;
  // The next open-file dialog: this file is chosen in it, or, with nothing, it is cancelled.
  virtual void AnswerDialogWith(std::optional<std::filesystem::path> file) = 0;
  // Files dragged from a file manager and dropped on the window.
  virtual void Drop(const std::vector<std::filesystem::path>& files) = 0;
  // The close box of the title bar.
  virtual void CloseBox() = 0;

  // What the user sees.
  virtual std::string Title() const = 0;
  // The text a control shows: a caption, the path, the label, the combo's choice.
  virtual std::string Text(Control control) const = 0;
  virtual bool Enabled(Control control) const = 0;
  virtual bool Visible(Control control) const = 0;
  virtual std::vector<std::string> Rows(ListControl list) const = 0;
  // The selected rows of a list, as an IndexList text ("2.5.13").
  virtual std::string Selected(ListControl list) const = 0;
  virtual std::vector<std::string> Tabs() const = 0;  // empty while the strip is hidden
  virtual int SelectedTab() const = 0;                // the map number of the selected tab
  // What the Apply button tells of Apply: its tooltip.
  virtual std::string ApplyPreview() const = 0;
  virtual std::optional<Control> Focus() const = 0;
  // Whether the path box shows the end of its text, where the file's name is.
  virtual bool PathBoxShowsItsEnd() const = 0;
  virtual std::vector<MessageSeen> Messages() const = 0;
  // The busy cursor as each file was opened.
  virtual std::vector<bool> BusyWhileOpening() const = 0;
  // Whether the window was closed and the program ends.
  virtual bool Ended() const = 0;
  // The four per-map requests: no control shows them all at once.
  virtual const Settings& Records() const = 0;
};

// Starts a window of the face under test, its files opened through `faults`; with `file`, as the
// program starts with a file given on its command line.
std::unique_ptr<FaceDriver> StartFace(std::shared_ptr<FaultPlan> faults,
                                      std::optional<std::filesystem::path> file = std::nullopt);

}  // namespace tilewright::testing
