#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_model/control.h"
#include "window_model/menu_table.h"
#include "window_model/open_dialog.h"

namespace tilewright {

// What the window model tells a face of the window to show. A face holds no rule of its own:
// it draws its controls, forwards the user's actions to the model, and carries out these calls.
// Nothing a face does while carrying one out may come back to the model as a user's action.
class WindowView {
 public:
  virtual ~WindowView() = default;

  virtual void SetText(TextControl control, std::string_view text) = 0;
  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual void SetFieldColour(Control control, FieldColour colour) = 0;
  // The item shown by cboAddRemove, counted from 0.
  virtual void SetComboChoice(int index) = 0;
  // Fills the list with these rows, none of them selected.
  virtual void SetRows(ListControl list, const std::vector<std::string>& rows) = 0;
  // Selects exactly these rows of the list.
  virtual void SetSelectedRows(ListControl list, const std::vector<int>& rows) = 0;
  // Shows one map tab per caption, each `tabWidthTwips` wide in the design's unit, the first
  // selected; no captions hide the strip.
  virtual void ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) = 0;
  // What Apply would change, told on the Apply button.
  virtual void SetApplyPreview(std::string_view text) = 0;

  // A command of the menus: its caption, with its access key after "&", and whether it can be
  // chosen now.
  virtual void SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) = 0;
  virtual void SetMenuChecked(MenuCommand command, bool checked) = 0;
  // The entries of Open Recent, the latest first, each with its access key after "&".
  virtual void SetRecentFiles(const std::vector<std::string>& captions) = 0;

  // The busy cursor over the whole program.
  virtual void SetBusy(bool busy) = 0;
  // The control that has the keyboard focus, if one of the window's does: nothing while the
  // window is not the active one.
  virtual std::optional<Control> FocusedControl() const = 0;
  virtual void SetFocus(Control control) = 0;

  // Modal: they return once the user has closed them.
  virtual OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) = 0;
  // A message box captioned "Tilewright" with one OK button.
  virtual void ShowWarning(std::string_view text) = 0;
  virtual void ShowInformation(std::string_view text) = 0;

  // Ends the window, and with it the program.
  virtual void Close() = 0;
};

}  // namespace tilewright
