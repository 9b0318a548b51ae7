#pragma once

#include <windows.h>

#include <optional>

#include "window_model/map_window_view.h"

namespace tilewright::win32 {

// The map window's bar of limits: one row of native controls along the top of the window, left
// to right the owner and the river drop-down lists, the landmasses taken with Shift+click with
// the button that gives them all back, and the area dragged on the map. It shows what the model
// tells it and names the choice a user made; the frame hands the model what it names.
class MapLimitsBar {
 public:
  // The controls' ids in the frame's WM_COMMAND, clear of IDOK and IDCANCEL, which the dialog
  // keys send.
  static constexpr int kOwnerListId = 101;
  static constexpr int kRiverListId = 102;
  static constexpr int kAnyLandmassId = 103;

  // Makes its controls, children of `frame`, before the frame's other parts: the Tab key
  // reaches them first.
  void Create(HWND frame);
  // The font its texts are drawn and measured in, at this DPI; laid out again after.
  void SetFont(HFONT font, UINT dpi);
  // Places the row across the top `width` pixels of the frame; its height after.
  void LayOut(int width);
  int Height() const { return height_; }

  // What the model tells it to show; true when the row must be laid out again.
  bool Show(const LimitsShown& limits);
  const LimitsShown& Shown() const { return shown_; }
  bool Contains(HWND window) const;

  // A notification from one of its drop-down lists: the index newly chosen in it, once the user
  // has made the choice (the list closed on it, or changed while closed). A list closed without
  // a choice (Esc, a click elsewhere) shows again what it showed.
  std::optional<int> ChoiceMade(int id, int code) const;

  HWND OwnerList() const { return owner_; }
  HWND RiverList() const { return river_; }
  HWND LandmassText() const { return landmasses_; }
  HWND AnyLandmassButton() const { return anyLandmass_; }
  HWND AreaText() const { return area_; }

 private:
  HWND frame_ = nullptr;
  HWND owner_ = nullptr;
  HWND river_ = nullptr;
  HWND landmasses_ = nullptr;
  HWND anyLandmass_ = nullptr;
  HWND area_ = nullptr;
  HFONT font_ = nullptr;  // the frame's, which it keeps
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int height_ = 0;
  LimitsShown shown_;
};

}  // namespace tilewright::win32
