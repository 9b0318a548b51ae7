#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <string>

namespace tilewright::win32 {

// The tooltip that tells on the Apply button what Apply would change. Its window is owned by
// the main window, which destroys it.
class ApplyTooltip {
 public:
  void Create(HWND owner, HWND button);
  void SetText(const std::wstring& text);

 private:
  TTTOOLINFOW Tool();

  HWND tooltip_ = nullptr;
  HWND owner_ = nullptr;
  HWND button_ = nullptr;
  std::wstring text_;
};

}  // namespace tilewright::win32
