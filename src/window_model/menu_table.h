#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tilewright {

// The menus of the window's menu bar, which lies outside the design's client area: the designed
// controls keep their places, their tab order and their keys.
enum class Menu { File, Edit, View, Help };

// The commands of the menus.
enum class MenuCommand { Open, OpenRecent, Exit, Undo, Redo, Map, Help, About };
inline constexpr std::size_t kMenuCommandCount = static_cast<std::size_t>(MenuCommand::About) + 1;

// A key that chooses a command from anywhere in the window.
enum class ShortcutKey { O, Q, Z, Y, M, F1 };
struct Shortcut {
  bool Ctrl = false;
  bool Shift = false;
  ShortcutKey Key = ShortcutKey::O;
  bool LinuxOnly = false;  // a key that desktops on Linux give the command, and Windows does not
};

// One command of the menus: the menu it is in, its caption with its access key after "&", and
// its shortcuts. Open Recent holds the files loaded last; Map can be checked.
struct MenuRow {
  MenuCommand Id;
  Menu In;
  std::string_view Caption;
  std::array<Shortcut, 2> Shortcuts;
  std::size_t ShortcutCount;
  bool Submenu;
  bool Checkable;
};

// Every command, in the order of MenuCommand, which is their order in the menus.
std::span<const MenuRow> MenuRows();
const MenuRow& RowOf(MenuCommand command);
// The menus' titles, with their access keys.
std::string_view MenuTitle(Menu menu);
inline constexpr std::array<Menu, 4> kMenus = {Menu::File, Menu::Edit, Menu::View, Menu::Help};

// The shortcuts of a command on the system the program runs on.
std::span<const Shortcut> ShortcutsOf(const MenuRow& row, bool onLinux);

}  // namespace tilewright
