#include "window_win32/map_limits_bar.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "messages/map_window_texts.h"
#include "window_win32/control_sizes.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {
namespace {

// Each control a tab stop of its own group: the arrow keys change a list's choice and never move
// the focus on from the button. Disabled until a file is shown.
constexpr DWORD kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_DISABLED;
// One line, centred in the row's height, cut short with an ellipsis when the window is narrow.
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_DISABLED | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | SS_ENDELLIPSIS;

// The room around the row and between its controls, at 96 DPI: a little between the controls
// of a group, more between the groups (the lists, the landmasses, the area).
constexpr int kPadding = 6;
constexpr int kGap = 6;
constexpr int kGroupGap = 14;

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

HWND CreateChild(HWND frame, const wchar_t* windowClass, std::wstring_view text, DWORD style, int id) {
  return ::CreateWindowExW(0, windowClass, std::wstring(text).c_str(), style, 0, 0, 0, 0, frame,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
}

template <std::size_t N>
HWND CreateList(HWND frame, const std::array<std::string_view, N>& choices, int id) {
  const HWND list = CreateChild(frame, WC_COMBOBOXW, L"", kTabStop | WS_VSCROLL | CBS_DROPDOWNLIST, id);
  for (const std::string_view choice : choices) {
    ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(choice).c_str()));
  }
  ::SendMessageW(list, CB_SETCURSEL, 0, 0);
  return list;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetTextIfOther(HWND window, const std::string& text) {
  const std::wstring wide = Wide(text);
  if (TextOf(window) != wide) ::SetWindowTextW(window, wide.c_str());
}

int HeightOf(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return static_cast<int>(rect.bottom - rect.top);
}

}  // namespace

void MapLimitsBar::Create(HWND frame) {
  frame_ = frame;
  owner_ = CreateList(frame, kOwnerChoices, kOwnerListId);
  river_ = CreateList(frame, kRiverChoices, kRiverListId);
  landmasses_ = CreateChild(frame, WC_STATICW, L"", kText, 0);
  anyLandmass_ = CreateChild(frame, WC_BUTTONW, Wide(kAnyLandmassButton), kTabStop | BS_PUSHBUTTON, kAnyLandmassId);
  area_ = CreateChild(frame, WC_STATICW, L"", kText, 0);
}

void MapLimitsBar::SetFont(HFONT font, UINT dpi) {
  font_ = font;
  dpi_ = dpi;
  for (const HWND control : {owner_, river_, landmasses_, anyLandmass_, area_}) {
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

// The lists as wide as their longest choice, the button as its caption asks, all as high as a
// closed list; the landmasses' text no narrower than the button's caption, so that the button
// stays put while one landmass is taken, and the area's text in what is left.
void MapLimitsBar::LayOut(int width) {
  if (owner_ == nullptr || font_ == nullptr) return;
  const TextMeasure measure(font_, dpi_);
  const auto scaled = [this](int pixels) { return ::MulDiv(pixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI); };
  const int padding = scaled(kPadding);
  int left = padding;
  int row = 0;
  for (const HWND list : {owner_, river_}) {
    const int listWidth = NeededComboSize(list, measure).Width;
    // A list's height is that of its list when open: room for every choice.
    const auto choices = static_cast<int>(::SendMessageW(list, CB_GETCOUNT, 0, 0));
    const auto itemHeight = static_cast<int>(::SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    ::MoveWindow(list, left, padding, listWidth, HeightOf(list) + (choices + 1) * itemHeight, FALSE);
    row = std::max(row, HeightOf(list));
    left += listWidth + scaled(kGap);
  }
  left += scaled(kGroupGap) - scaled(kGap);

  const auto textWidth =
      static_cast<int>(std::max(measure.Size(TextOf(landmasses_)).cx, measure.Size(Wide(kAnyLandmassButton)).cx));
  // Many landmasses do not push the area out of a narrow window: their text ends in an ellipsis.
  const int landmassesWidth = std::min(textWidth, std::max(0, width / 3));
  ::MoveWindow(landmasses_, left, padding, landmassesWidth, row, FALSE);
  left += landmassesWidth + scaled(kGap);
  const int buttonWidth = NeededButtonSize(anyLandmass_, measure).Width;
  ::MoveWindow(anyLandmass_, left, padding, buttonWidth, row, FALSE);
  left += buttonWidth + scaled(kGroupGap);
  ::MoveWindow(area_, left, padding, std::max(0, width - padding - left), row, FALSE);

  height_ = row + 2 * padding;
  for (const HWND control : {owner_, river_, landmasses_, anyLandmass_, area_}) ::InvalidateRect(control, nullptr, TRUE);
  const RECT strip{0, 0, width, height_};
  ::InvalidateRect(frame_, &strip, TRUE);
}

bool MapLimitsBar::Show(const LimitsShown& limits) {
  if (owner_ == nullptr) return false;
  for (const auto& [list, choice] : {std::pair{owner_, limits.OwnerChoice}, std::pair{river_, limits.RiverChoice}}) {
    if (::SendMessageW(list, CB_GETCURSEL, 0, 0) != choice) ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
  }
  SetTextIfOther(landmasses_, limits.Landmasses);
  SetTextIfOther(area_, limits.Area);
  for (const HWND control : {owner_, river_, landmasses_, anyLandmass_, area_}) {
    if ((::IsWindowEnabled(control) != FALSE) != limits.Enabled) ::EnableWindow(control, limits.Enabled ? TRUE : FALSE);
  }
  const bool otherWidth = limits.Landmasses != shown_.Landmasses;
  shown_ = limits;
  return otherWidth;
}

bool MapLimitsBar::Contains(HWND window) const {
  return window != nullptr &&
         (window == owner_ || window == river_ || window == anyLandmass_ || ::IsChild(owner_, window) ||
          ::IsChild(river_, window));
}

std::optional<int> MapLimitsBar::ChoiceMade(int id, int code) const {
  const bool owner = id == kOwnerListId;
  if (!owner && id != kRiverListId) return std::nullopt;
  const HWND list = owner ? owner_ : river_;
  const int shown = owner ? shown_.OwnerChoice : shown_.RiverChoice;
  switch (code) {
    case CBN_SELENDCANCEL:
      ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
      return std::nullopt;
    case CBN_SELCHANGE:
      // Moving through an open list only looks: the choice is made when it closes.
      if (::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE) return std::nullopt;
      break;
    case CBN_SELENDOK:
    case CBN_CLOSEUP:
      break;
    default:
      return std::nullopt;
  }
  const auto chosen = static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
  if (chosen < 0 || chosen == shown) return std::nullopt;
  return chosen;
}

}  // namespace tilewright::win32
