#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "savefile/disk_file.h"
#include "window_model/control_table.h"
#include "window_model/window_model.h"
#include "window_model/window_view.h"
#include "window_win32/apply_tooltip.h"
#include "window_win32/control_ids.h"
#include "window_win32/frm_map.h"
#include "window_win32/menu_bar.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// The program's main window, drawn with the Win32 API, with its menu bar and the map window it
// owns. What it does is the window model's: this face draws the controls, forwards the user's
// actions to the model and shows what it is told.
class FrmMain final : private WindowView {
 public:
  // The files it edits, where the files loaded last are kept, and the version About tells.
  explicit FrmMain(ModelServices services);
  ~FrmMain() override;
  FrmMain(const FrmMain&) = delete;
  FrmMain& operator=(const FrmMain&) = delete;

  // The top-level window; null once it was closed.
  HWND Handle() const { return window_.Get(); }
  HWND Child(Control control) const { return children_[static_cast<std::size_t>(control)]; }

  const FrmMap& MapWindow() const { return mapWindow_; }
  FrmMap& MapWindow() { return mapWindow_; }

  // Shows the window, centred on its monitor, with the focus where the model put it.
  void Show(int showCommand);

  // A file given when the program starts: it loads once the window has been drawn and the
  // messages waiting before it handled.
  void LoadWhenShown(const std::filesystem::path& file) { model_.LoadWhenShown(file); }

  // The menus' shortcuts, in the window and in the map window: true when `message` was one.
  // Taken before the dialog keys, and none of them is Tab, Esc or Enter.
  bool HandleShortcut(MSG& message);

  // The keys the window handles as a dialog does: Tab and Shift+Tab through the focus order,
  // Esc as Cancel, Enter on the focused button; and the map window's own. True when `message`
  // was one of them.
  bool HandleDialogKey(MSG& message);

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return model_.MapRequests(); }

 private:
  // Building the window (frm_main.cpp).
  void CreateMainWindow();
  void CreateControls();
  void CreateControl(const ControlRow& row);

  // Layout from the DPI and the message font (frm_main_layout.cpp).
  double LeastScale() const;
  void TakeFont(UINT dpi);
  void LayOut(UINT dpi);
  // Where a control's window stands at `scale`, in the client area.
  static PixelRect WindowRectOf(Control control, double scale);
  void PlaceControls();
  void SizeMapTabs();
  void CentreOnMonitor();

  // The window procedure and its handlers (frm_main_events.cpp).
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code, HWND control);
  bool OnMenuCommand(int id);
  void OnNotify(const NMHDR& header);
  std::optional<LRESULT> OnControlColour(HDC dc, HWND control);
  void OnActivate(bool active);
  bool OnSetCursor();
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void OnDropFiles(HDROP drop);
  void OnDestroy();
  std::optional<Control> ControlOfWindow(HWND child) const;

  // WindowView: what the model tells the window to show (frm_main_view.cpp).
  void SetText(TextControl control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetFieldColour(Control control, FieldColour colour) override;
  void SetComboChoice(int index) override;
  void SetRows(ListControl list, const std::vector<std::string>& rows) override;
  void SetSelectedRows(ListControl list, const std::vector<int>& rows) override;
  void ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) override;
  void SetApplyPreview(std::string_view text) override;
  void SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) override;
  void SetMenuChecked(MenuCommand command, bool checked) override;
  void SetRecentFiles(const std::vector<std::string>& captions) override;
  void SetBusy(bool busy) override;
  std::optional<Control> FocusedControl() const override;
  void SetFocus(Control control) override;
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override;
  void ShowWarning(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void Close() override;

  UniqueWindow window_;
  std::array<HWND, kControlCount> children_{};
  std::array<PixelRect, kControlCount> placed_{};  // where each control's window was put last
  UniqueFont font_;
  ApplyTooltip tooltip_;
  std::array<FieldColour, kControlCount> fieldColours_{};
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  double scale_ = 1.0;
  int tabWidthTwips_ = 0;
  bool busy_ = false;

  MenuBar menuBar_;
  FrmMap mapWindow_;
  WindowModel model_;
};

}  // namespace tilewright::win32
