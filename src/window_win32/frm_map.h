#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include "window_model/map_window_view.h"
#include "window_model/window_model.h"
#include "window_win32/map_bitmap.h"
#include "window_win32/map_legend.h"
#include "window_win32/map_limits_bar.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// The map window: a second top-level window, owned by the main one, with the bar of limits along
// its top, under it the map the model draws, at one screen pixel a picture pixel in a part that
// scrolls, with the legend beside it, and a status line at the bottom. It forwards the pointer,
// the wheel, the keys, the scroll bars, the bar's choices and its size to the model and decides
// nothing about what is shown. It is made when it is first to be shown, so the program's start
// does not pay for it, and only hidden after.
class FrmMap final : public MapWindowView {
 public:
  FrmMap() = default;
  FrmMap(const FrmMap&) = delete;
  FrmMap& operator=(const FrmMap&) = delete;

  // The main window that owns it and the model its events go to.
  void Connect(HWND owner, WindowModel& model) {
    owner_ = owner;
    model_ = &model;
  }
  // Makes the window, hidden, beside its owner, and tells the model the size of its map part.
  void Create();

  // Null until it was made, and again once its owner is gone.
  HWND Handle() const { return frame_; }
  HWND View() const { return view_; }
  HWND Notice() const { return notice_; }
  HWND StatusBar() const { return status_; }
  HWND Legend() const { return legend_; }
  const MapLimitsBar& LimitsBar() const { return bar_; }

  // The keys it handles as a dialog does, while it is shown: Tab and Shift+Tab through the bar
  // and the map part, Esc for the model unless a drop-down list is open. True when `message`
  // was one of them.
  bool HandleDialogKey(MSG& message);

 private:
  // Building and laying out (frm_map.cpp).
  void CreateChildren();
  void LayOut();
  void PlaceBesideOwner();
  void TakeDpi(UINT dpi);
  void UpdateScrollBars();

  // The window procedures and the user's actions (frm_map_events.cpp).
  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LegendProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleViewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code);
  void OnActivate(bool active);
  bool OnKey(WPARAM key);
  void OnScroll(int bar, int request);
  void OnPointer(POINT inView, WPARAM buttons);
  void OnButtonDown(UINT message, POINT inView, WPARAM buttons);
  void OnButtonUp(UINT message, POINT inView, WPARAM buttons);
  void OnCaptureLost();
  PixelPoint InPicture(POINT inView) const;
  void FocusTheMap();
  void OnWheel(int delta, POINT onScreen);
  void OnViewSized();
  void ForwardViewSize();
  void PaintView(HWND view);
  PixelPoint ScrollPosition() const;

  // MapWindowView: what the model tells it to show (frm_map_view.cpp).
  void ShowMapWindow(bool shown) override;
  void SetMapWindowTitle(std::string_view title) override;
  void ShowMapPicture(const picture::PixelImage& image) override;
  void ShowMapNotice(std::string_view text) override;
  void ScrollMapTo(PixelPoint offset) override;
  void SetMapStatus(std::string_view text) override;
  void SetMapLegend(const std::vector<LegendEntry>& entries) override;
  void ShowLimits(const LimitsShown& limits) override;

  HWND owner_ = nullptr;
  WindowModel* model_ = nullptr;
  HWND frame_ = nullptr;
  HWND view_ = nullptr;    // the map's part, with the scroll bars
  HWND notice_ = nullptr;  // the sentence shown instead of a map
  HWND legend_ = nullptr;
  HWND status_ = nullptr;
  MapLimitsBar bar_;
  HWND lastFocus_ = nullptr;  // where the keyboard was when the window was last left
  UniqueFont font_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  MapBitmap bitmap_;
  MapLegend legendEntries_;
  PixelPoint offset_;
  std::optional<PixelSize> toldViewport_;  // the size the model was last told
  // While the window carries out what the model told it, its own events wait for a message
  // of their own: the model is not to hear back from inside its own call.
  int inModelCall_ = 0;
  bool updatingScrollBars_ = false;
  bool shownBefore_ = false;  // after that, it keeps the size and place the user gives it
  bool trackingLeave_ = false;
  // A drag with the middle or right button pans the map from where it was last; the left
  // button, held, draws an area, which ends where it is let go.
  std::optional<POINT> panFrom_;
  std::optional<POINT> leftHeldAt_;
  int wheelTurned_ = 0;  // the part of a notch turned so far, from wheels finer than notches
};

}  // namespace tilewright::win32
