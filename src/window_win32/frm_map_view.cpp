// What the model tells the map window to show.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include "window_win32/frm_map.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {
namespace {

// While the model is served: the window's own events wait (FrmMap::OnViewSized).
class ModelCall {
 public:
  explicit ModelCall(int& depth) : depth_(depth) { ++depth_; }
  ~ModelCall() { --depth_; }
  ModelCall(const ModelCall&) = delete;
  ModelCall& operator=(const ModelCall&) = delete;

 private:
  int& depth_;
};

}  // namespace

// Shown beside the main window without taking the keyboard from it: the user goes on choosing
// rows there and watches the map follow.
void FrmMap::ShowMapWindow(bool shown) {
  const ModelCall call(inModelCall_);
  if (!shown && frame_ == nullptr) return;
  Create();
  if (frame_ == nullptr) return;
  if (shown) {
    ::ShowWindow(frame_, SW_SHOWNA);
    shownBefore_ = true;
    return;
  }
  // Hidden while it has the keyboard, it hands it back to its owner.
  const bool active = ::GetActiveWindow() == frame_;
  ::ShowWindow(frame_, SW_HIDE);
  if (active) ::SetActiveWindow(owner_);
}

// The model tells the title with every new picture; the title bar is drawn anew only when it
// changes, which wine's and Windows' own drawing of a caption makes worth a look.
void FrmMap::SetMapWindowTitle(std::string_view title) {
  const ModelCall call(inModelCall_);
  Create();
  const std::wstring wide = Wide(title);
  std::wstring shown(static_cast<std::size_t>(::GetWindowTextLengthW(frame_)) + 1, L'\0');
  shown.resize(static_cast<std::size_t>(::GetWindowTextW(frame_, shown.data(), static_cast<int>(shown.size()))));
  if (shown != wide) ::SetWindowTextW(frame_, wide.c_str());
}

void FrmMap::ShowMapPicture(const picture::PixelImage& image) {
  const ModelCall call(inModelCall_);
  Create();
  bitmap_.Set(image);
  ::ShowWindow(notice_, SW_HIDE);
  ::ShowWindow(view_, SW_SHOW);
  if (::GetFocus() == frame_) ::SetFocus(view_);
  UpdateScrollBars();
  ::InvalidateRect(view_, nullptr, FALSE);
}

void FrmMap::ShowMapNotice(std::string_view text) {
  const ModelCall call(inModelCall_);
  Create();
  ::SetWindowTextW(notice_, Wide(text).c_str());
  // The keys stay with the window, on its frame, while its map part is hidden.
  if (::GetFocus() == view_) ::SetFocus(frame_);
  ::ShowWindow(view_, SW_HIDE);
  ::ShowWindow(notice_, SW_SHOW);
}

void FrmMap::ScrollMapTo(PixelPoint offset) {
  const ModelCall call(inModelCall_);
  Create();
  offset_ = offset;
  UpdateScrollBars();
  ::InvalidateRect(view_, nullptr, FALSE);
}

void FrmMap::SetMapStatus(std::string_view text) {
  const ModelCall call(inModelCall_);
  Create();
  ::SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// The bar shows the limits of the map shown; disabled while no file is, having first handed the
// keyboard to the map window's other parts: a disabled control takes no keys.
void FrmMap::ShowLimits(const LimitsShown& limits) {
  const ModelCall call(inModelCall_);
  Create();
  if (frame_ == nullptr) return;
  if (!limits.Enabled && bar_.Contains(::GetFocus())) {
    lastFocus_ = nullptr;
    ::SetFocus(::IsWindowVisible(view_) ? view_ : frame_);
  }
  if (bar_.Show(limits)) {
    RECT client{};
    ::GetClientRect(frame_, &client);
    bar_.LayOut(static_cast<int>(client.right));
  }
}

void FrmMap::SetMapLegend(const std::vector<LegendEntry>& entries) {
  const ModelCall call(inModelCall_);
  Create();
  legendEntries_.SetEntries(entries);
  legendEntries_.Measure(legend_, font_.Get());
  // Before it is first shown, the window grows by the legend, and its map part keeps its size.
  if (shownBefore_) {
    LayOut();
  } else {
    PlaceBesideOwner();
  }
  ::InvalidateRect(legend_, nullptr, FALSE);
}

}  // namespace tilewright::win32
