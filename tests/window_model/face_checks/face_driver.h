#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/faulty_file.h"
#include "picture/tile_colours.h"
#include "window_model/control.h"
#include "window_model/design_layout.h"
#include "window_model/map_settings.h"
#include "window_model/map_window_view.h"
#include "window_model/menu_table.h"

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
  // Keys pressed together and let go, where the keyboard goes now (the window, an open menu,
  // the map window): "Ctrl+Z", "Ctrl+Shift+Z", "Alt+E", "U", "F1", "Escape", "Plus", "Minus".
  virtual void PressKeys(std::string_view keys) = 0;

  // The map window. Its part that shows the map is made this many pixels large.
  virtual void SizeMapView(int width, int height) = 0;
  // The pointer over pixel (x, y) of the map's picture as it is shown, and away again.
  virtual void PointAtMap(PixelPoint inPicture) = 0;
  virtual void PointAwayFromMap() = 0;
  // The mouse wheel turned by whole notches (up: positive) over pixel (x, y) of the picture.
  virtual void WheelOnMap(int notches, PixelPoint inPicture) = 0;
  // A drag with the left mouse button over the map's picture, from one pixel to another; a
  // left-button click there with Shift held.
  virtual void DragOnMap(PixelPoint from, PixelPoint to) = 0;
  virtual void ShiftClickOnMap(PixelPoint inPicture) = 0;
  // The map window's bar of limits, used as a user uses it: an item of its owner or river
  // drop-down list (by its index), its button.
  virtual void ChooseOwnerLimit(int index) = 0;
  virtual void ChooseRiverLimit(int index) = 0;
  virtual void ClickAnyLandmass() = 0;
  // Keys pressed as PressKeys presses them, with the map window the active one.
  virtual void PressKeysInMapWindow(std::string_view keys) = 0;
  // The map window's close box.
  virtual void CloseMapWindow() = 0;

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

  // A command of the menus as the menu shows it: its caption (an access key after "&", as the
  // model gives it), whether it can be chosen, whether it is checked.
  virtual std::string MenuCaption(MenuCommand command) const = 0;
  virtual bool MenuEnabled(MenuCommand command) const = 0;
  virtual bool MenuChecked(MenuCommand command) const = 0;
  virtual std::vector<std::string> RecentFiles() const = 0;  // the entries of Open Recent
  // Whether the menu bar lies outside the design's client area, which keeps its size.
  virtual bool DesignAreaKeepsItsSize() const = 0;

  virtual bool MapWindowShown() const = 0;
  virtual std::string MapWindowTitle() const = 0;
  virtual std::string MapStatus() const = 0;
  // The text shown instead of a map, or the empty text while a map is shown.
  virtual std::string MapNotice() const = 0;
  // The size of the map's picture as shown, and the colour of one of its pixels, read back from
  // what the face drew on the screen.
  virtual PixelSize MapPictureSize() const = 0;
  virtual picture::Rgb MapPixel(PixelPoint inPicture) const = 0;
  // What the bar of limits shows: the items chosen in its lists, its texts, whether it can be used.
  virtual LimitsShown MapLimits() const = 0;
};

// Starts a window of the face under test, its files opened through `faults`; with `file`, as the
// program starts with a file given on its command line.
std::unique_ptr<FaceDriver> StartFace(std::shared_ptr<FaultPlan> faults,
                                      std::optional<std::filesystem::path> file = std::nullopt);

}  // namespace tilewright::testing
