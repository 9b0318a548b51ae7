/*
 * Holds one constant MenuRow per command in MenuCommand order, checked at compile time, so RowOf
 * can index the table by the enum's value. Each row carries up to two shortcuts, with the
 * Linux-only ones placed last, so ShortcutsOf can drop them by shortening the span.
 */
#include "window_model/menu_table.h"

#include "messages/menu_texts.h"

namespace tilewright {
namespace {

using enum MenuCommand;
using enum ShortcutKey;

// These helpers fill a Shortcut in its field order: Ctrl, Shift, key, Linux-only.
constexpr Shortcut Ctrl(ShortcutKey key, bool linuxOnly = false) { return {true, false, key, linuxOnly}; }
constexpr Shortcut CtrlShift(ShortcutKey key, bool linuxOnly = false) { return {true, true, key, linuxOnly}; }
constexpr Shortcut Plain(ShortcutKey key) { return {false, false, key, false}; }

// Open is Browse..., Exit is Cancel, Help is the Help button: the same commands, from the menus.
constexpr std::array<MenuRow, kMenuCommandCount> kMenuRows = {{
    {Open, Menu::File, menu_texts::Open, {Ctrl(O)}, 1, false, false},
    {OpenRecent, Menu::File, menu_texts::OpenRecent, {}, 0, true, false},
    {Exit, Menu::File, menu_texts::Exit, {Ctrl(Q, true)}, 1, false, false},
    {Undo, Menu::Edit, menu_texts::Undo, {Ctrl(Z)}, 1, false, false},
    {Redo, Menu::Edit, menu_texts::Redo, {Ctrl(Y), CtrlShift(Z, true)}, 2, false, false},
    {Map, Menu::View, menu_texts::Map, {Ctrl(M)}, 1, false, true},
    {Help, Menu::Help, menu_texts::Help, {Plain(F1)}, 1, false, false},
    {About, Menu::Help, menu_texts::About, {}, 0, false, false},
}};

constexpr bool InTheOrderOfMenuCommand() {
  for (std::size_t i = 0; i < kMenuRows.size(); ++i) {
    if (kMenuRows[i].Id != static_cast<MenuCommand>(i)) return false;
  }
  return true;
}
// A command added without a matching row in the same place fails to compile, rather than making
// RowOf return another command's row.
static_assert(InTheOrderOfMenuCommand(), "one row per command, in the order of MenuCommand");

}  // namespace

std::span<const MenuRow> MenuRows() { return kMenuRows; }

const MenuRow& RowOf(MenuCommand command) { return kMenuRows[static_cast<std::size_t>(command)]; }

std::string_view MenuTitle(Menu menu) {
  switch (menu) {
    case Menu::File: return menu_texts::FileMenu;
    case Menu::Edit: return menu_texts::EditMenu;
    case Menu::View: return menu_texts::ViewMenu;
    case Menu::Help: return menu_texts::HelpMenu;
  }
  // This line is reached only by a value outside the enumerators, and it gives an empty title.
  return {};
}

std::span<const Shortcut> ShortcutsOf(const MenuRow& row, bool onLinux) {
  // The shortcuts for Linux alone come last in a row.
  std::size_t count = row.ShortcutCount;
  while (!onLinux && count > 0 && row.Shortcuts[count - 1].LinuxOnly) --count;
  // Redo lists Ctrl+Y and then the Linux-only Ctrl+Shift+Z, so off Linux its count drops from 2 to
  // 1.
  return std::span<const Shortcut>(row.Shortcuts).first(count);
}

}  // namespace tilewright
