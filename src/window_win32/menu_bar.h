#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_model/menu_table.h"

namespace tilewright::win32 {

// The text Windows shows for a shortcut after an item's caption ("Ctrl+Z", "F1").
std::wstring ShortcutText(const Shortcut& shortcut);

// The window's menu bar, built from the model's menu table, and the accelerators of the
// shortcuts it shows. The window destroys the bar with itself; the accelerators go with this.
class MenuBar {
 public:
  MenuBar();
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // The bar, for the window to be created with.
  HMENU Handle() const { return bar_; }

  // What the model tells of a command.
  void SetCommand(MenuCommand command, std::string_view caption, bool enabled);
  void SetChecked(MenuCommand command, bool checked);
  void SetRecentFiles(const std::vector<std::string>& captions);

  // The command or the entry of Open Recent a WM_COMMAND id stands for.
  static std::optional<MenuCommand> CommandOf(int id);
  std::optional<std::size_t> RecentFileOf(int id) const;

  // A shortcut's key turned into the command it stands for, sent to `window`: true when the
  // message was one.
  bool TranslateShortcut(HWND window, MSG& message) const;

 private:
  // Where an item stands: its menu and its place in it.
  struct Place {
    HMENU Menu = nullptr;
    UINT Position = 0;
  };
  void SetItemText(const Place& place, const std::wstring& text);

  HMENU bar_ = nullptr;
  HMENU recent_ = nullptr;  // the submenu of Open Recent
  std::size_t recentCount_ = 0;
  std::array<Place, kMenuCommandCount> places_{};
  HACCEL accelerators_ = nullptr;
};

}  // namespace tilewright::win32
