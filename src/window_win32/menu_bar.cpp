/*
 * Builds the window's menu bar from the model's menu rows, menu by menu, and one accelerator table
 * from the same rows' Windows shortcuts, so a menu item and its keys send the same WM_COMMAND id.
 * Each command's item is remembered by its popup and position, which SetCommand and SetChecked use
 * to reach it later. SetRecentFiles refills the Open Recent popup whole, and CommandOf and
 * RecentFileOf turn an id back into what it stands for.
 */
#include "window_win32/menu_bar.h"

#include "window_win32/menu_ids.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {
namespace {

// A letter's virtual-key code is its capital's character code, so the same value serves the
// accelerator and the text ShortcutText shows.
WORD VirtualKey(ShortcutKey key) {
  switch (key) {
    case ShortcutKey::O: return 'O';
    case ShortcutKey::Q: return 'Q';
    case ShortcutKey::Z: return 'Z';
    case ShortcutKey::Y: return 'Y';
    case ShortcutKey::M: return 'M';
    case ShortcutKey::F1: return VK_F1;
  }
  // A key outside the switch gives 0, no key.
  return 0;
}

// The shortcuts of a command on Windows, which has none of those that only Linux gives.
std::span<const Shortcut> WindowsShortcuts(const MenuRow& row) { return ShortcutsOf(row, false); }

// A caption with the text of its first shortcut after a tab, where Windows aligns it.
std::wstring ItemText(const MenuRow& row, std::string_view caption) {
  std::wstring text = Wide(caption);
  const std::span<const Shortcut> shortcuts = WindowsShortcuts(row);
  if (!shortcuts.empty()) text += L'\t' + ShortcutText(shortcuts.front());
  return text;
}

void AddItem(HMENU menu, UINT id, const std::wstring& text, HMENU submenu = nullptr) {
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  item.fMask = MIIM_ID | MIIM_STRING | (submenu != nullptr ? MIIM_SUBMENU : 0);
  item.wID = id;
  item.hSubMenu = submenu;
  item.dwTypeData = const_cast<wchar_t*>(text.c_str());
  ::InsertMenuItemW(menu, static_cast<UINT>(::GetMenuItemCount(menu)), TRUE, &item);
}

}  // namespace

std::wstring ShortcutText(const Shortcut& shortcut) {
  std::wstring text;
  if (shortcut.Ctrl) text += L"Ctrl+";
  if (shortcut.Shift) text += L"Shift+";
  // F1 has no single character to show, so it is spelled out; letters show as themselves, e.g.
  // Ctrl and Shift with Z give "Ctrl+Shift+Z".
  if (shortcut.Key == ShortcutKey::F1) return text + L"F1";
  return text + static_cast<wchar_t>(VirtualKey(shortcut.Key));
}

MenuBar::MenuBar() : bar_(::CreateMenu()) {
  std::vector<ACCEL> accelerators;
  for (const Menu menu : kMenus) {
    const HMENU popup = ::CreatePopupMenu();
    for (const MenuRow& row : MenuRows()) {
      if (row.In != menu) continue;
      // Exit stands apart from the commands that open files, as in every Windows program.
      if (row.Id == MenuCommand::Exit) ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      // Recorded before the item is added, so its position is the count so far, after any
      // separator: e.g. the third row added to an empty popup stands at 2.
      places_[static_cast<std::size_t>(row.Id)] = {popup, static_cast<UINT>(::GetMenuItemCount(popup))};
      if (row.Submenu) recent_ = ::CreatePopupMenu();
      AddItem(popup, static_cast<UINT>(IdOf(row.Id)), ItemText(row, row.Caption), row.Submenu ? recent_ : nullptr);
      for (const Shortcut& shortcut : WindowsShortcuts(row)) {
        // FVIRTKEY marks the key as a virtual-key code, as VirtualKey returns.
        const auto modifiers = static_cast<BYTE>(FVIRTKEY | (shortcut.Ctrl ? FCONTROL : 0) | (shortcut.Shift ? FSHIFT : 0));
        accelerators.push_back({modifiers, VirtualKey(shortcut.Key), static_cast<WORD>(IdOf(row.Id))});
      }
    }
    ::AppendMenuW(bar_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), Wide(MenuTitle(menu)).c_str());
  }
  // When creation fails the handle stays null, and TranslateShortcut then translates nothing.
  accelerators_ = ::CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
}

MenuBar::~MenuBar() {
  if (accelerators_ != nullptr) ::DestroyAcceleratorTable(accelerators_);
}

void MenuBar::SetItemText(const Place& place, const std::wstring& text) {
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<wchar_t*>(text.c_str());
  ::SetMenuItemInfoW(place.Menu, place.Position, TRUE, &item);
}

void MenuBar::SetCommand(MenuCommand command, std::string_view caption, bool enabled) {
  const Place& place = places_[static_cast<std::size_t>(command)];
  // The caption is rebuilt with its shortcut text each time, so a new caption keeps the shortcut
  // after the tab.
  SetItemText(place, ItemText(RowOf(command), caption));
  ::EnableMenuItem(place.Menu, place.Position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

void MenuBar::SetChecked(MenuCommand command, bool checked) {
  const Place& place = places_[static_cast<std::size_t>(command)];
  ::CheckMenuItem(place.Menu, place.Position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The captions come with their ampersands doubled where a path holds one: a menu shows "&&" as
// a plain "&".
void MenuBar::SetRecentFiles(const std::vector<std::string>& captions) {
  while (::GetMenuItemCount(recent_) > 0) ::DeleteMenu(recent_, 0, MF_BYPOSITION);
  // Ids follow the list's order from kFirstRecentFileId, so RecentFileOf maps an id back to the
  // same index.
  for (std::size_t i = 0; i < captions.size(); ++i) AddItem(recent_, static_cast<UINT>(RecentFileId(i)), Wide(captions[i]));
  // The count bounds RecentFileOf, so an id beyond a shorter new list names nothing.
  recentCount_ = captions.size();
}

std::optional<MenuCommand> MenuBar::CommandOf(int id) {
  // Ids run without gaps from kFirstMenuId in the enum's order, as IdOf makes them: kFirstMenuId +
  // 3 is the command numbered 3.
  if (id < kFirstMenuId || id >= kFirstMenuId + static_cast<int>(kMenuCommandCount)) return std::nullopt;
  return static_cast<MenuCommand>(id - kFirstMenuId);
}

std::optional<std::size_t> MenuBar::RecentFileOf(int id) const {
  if (id < kFirstRecentFileId || id >= kFirstRecentFileId + static_cast<int>(recentCount_)) return std::nullopt;
  return static_cast<std::size_t>(id - kFirstRecentFileId);
}

bool MenuBar::TranslateShortcut(HWND window, MSG& message) const {
  // Nonzero means the key became a WM_COMMAND, and the message must go no further.
  return accelerators_ != nullptr && ::TranslateAcceleratorW(window, accelerators_, &message) != 0;
}

}  // namespace tilewright::win32
