#include "window_win32/apply_tooltip.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

namespace tilewright::win32 {

TTTOOLINFOW ApplyTooltip::Tool() {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner_;
  tool.uId = reinterpret_cast<UINT_PTR>(button_);
  tool.lpszText = text_.data();
  return tool;
}

void ApplyTooltip::Create(HWND owner, HWND button) {
  owner_ = owner;
  button_ = button;
  tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
  if (tooltip_ == nullptr) return;
  TTTOOLINFOW tool = Tool();
  ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // A preview of several maps takes one line each: a width makes the tooltip break lines.
  ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
  // Long enough to read a few lines.
  ::SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
}

void ApplyTooltip::SetText(const std::wstring& text) {
  text_ = text;
  if (tooltip_ == nullptr) return;
  TTTOOLINFOW tool = Tool();
  ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace tilewright::win32
