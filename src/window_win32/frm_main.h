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
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// The program's one window, drawn with the Win32 API. What it does is the window model's: this
// face draws the controls, forwards the user's actions to the model and shows what it is told.
// Until the map window is drawn, it shows nothing.
class NoMapWindow final : public MapWindowView {
 public:
  void ShowMapWindow(bool) override {}
  void SetMapWindowTitle(std::string_view) override {}
  void ShowMapPicture(const picture::PixelImage&) override {}
  void ShowMapNotice(std::string_view) override {}
  void ScrollMapTo(PixelPoint) override {}
  void SetMapStatus(std::string_view) override {}
  void SetMapLegend(const std::vector<LegendEntry>&) override {}
  void ShowLimits(const LimitsShown&) override {}
};

class FrmMain final : private WindowView, private ControlMeasure {
 public:
  explicit FrmMain(std::shared_ptr<FileOpener> files = DiskFileOpener());
  ~FrmMain() override;
  FrmMain(const FrmMain&) = delete;
  FrmMain& operator=(const FrmMain&) = delete;

  // The top-level window; null once it was closed.
  HWND Handle() const { return window_.Get(); }
  HWND Child(Control control) const { return children_[static_cast<std::size_t>(control)]; }

  // Shows the window, centred on its monitor, with the focus where the model put it.
  void Show(int showCommand);

  // A file given when the program starts: it loads once the window has been drawn and the
  // messages waiting before it handled.
  void LoadWhenShown(const std::filesystem::path& file) { model_.LoadWhenShown(file); }

  // The keys the window handles as a dialog does: Tab and Shift+Tab through the focus order,
  // Esc as Cancel, Enter on the focused button. True when `message` was one of them.
  bool HandleDialogKey(MSG& message);

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return model_.MapRequests(); }

 private:
  // Building the window (frm_main.cpp).
  void CreateMainWindow();
  void CreateControls();
  void CreateControl(const ControlRow& row);

  // Layout from the DPI and the message font (frm_main_layout.cpp).
  void LayOut(UINT dpi);
  PixelSize Needed(Control control, const std::vector<std::string>& texts) const override;
  void PlaceControls();
  void SizeMapTabs();
  void CentreOnMonitor();

  // The window procedure and its handlers (frm_main_events.cpp).
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code, HWND control);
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
  void SetMenuCommand(MenuCommand, std::string_view, bool) override {}
  void SetMenuChecked(MenuCommand, bool) override {}
  void SetRecentFiles(const std::vector<std::string>&) override {}
  void SetBusy(bool busy) override;
  std::optional<Control> FocusedControl() const override;
  void SetFocus(Control control) override;
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override;
  void ShowWarning(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void Close() override;

  UniqueWindow window_;
  std::array<HWND, kControlCount> children_{};
  UniqueFont font_;
  ApplyTooltip tooltip_;
  std::array<FieldColour, kControlCount> fieldColours_{};
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  double scale_ = 1.0;
  int tabWidthTwips_ = 0;
  bool busy_ = false;

  NoMapWindow mapWindow_;
  WindowModel model_;
};

}  // namespace tilewright::win32
