// The menu bar as the user drives and reads it: keys posted as the system sends them, and the
// menus read back as Windows holds them.
#include <cwctype>

#include "window_win32/key_chords.h"
#include "window_win32/menu_ids.h"
#include "window_win32/wide_text.h"
#include "window_win32/win32_face.h"

namespace tilewright::testing {
namespace {

struct MenuItem {
  HMENU Menu = nullptr;
  UINT Position = 0;
};

std::wstring ItemText(HMENU menu, UINT position) {
  wchar_t text[1024] = {};
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  item.fMask = MIIM_STRING;
  item.dwTypeData = text;
  item.cch = 1024;
  ::GetMenuItemInfoW(menu, position, TRUE, &item);
  return text;
}

MENUITEMINFOW ItemInfo(HMENU menu, UINT position) {
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  item.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_FTYPE;
  ::GetMenuItemInfoW(menu, position, TRUE, &item);
  return item;
}

// The item of this id, in the menu or any menu under it.
std::optional<MenuItem> FindItem(HMENU menu, UINT id) {
  for (int i = 0; menu != nullptr && i < ::GetMenuItemCount(menu); ++i) {
    const MENUITEMINFOW item = ItemInfo(menu, static_cast<UINT>(i));
    if (item.wID == id && (item.fType & MFT_SEPARATOR) == 0) return MenuItem{menu, static_cast<UINT>(i)};
    if (item.hSubMenu != nullptr) {
      if (const std::optional<MenuItem> found = FindItem(item.hSubMenu, id)) return found;
    }
  }
  return std::nullopt;
}

// The letter after a single "&", which the menu underlines: its access key.
wchar_t AccessKey(const std::wstring& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(text[i + 1]));
    ++i;
  }
  return 0;
}

// The submenu that opens when the item with this access key is chosen in `menu`, if one does.
HMENU SubmenuFor(HMENU menu, wchar_t letter) {
  for (int i = 0; menu != nullptr && letter != 0 && i < ::GetMenuItemCount(menu); ++i) {
    if (AccessKey(ItemText(menu, static_cast<UINT>(i))) != letter) continue;
    const MENUITEMINFOW item = ItemInfo(menu, static_cast<UINT>(i));
    if ((item.fState & MFS_DISABLED) != 0) return nullptr;
    return item.hSubMenu;
  }
  return nullptr;
}

}  // namespace

// A menu opened from the keyboard runs its own loop until an item is chosen or it is closed. The
// keys that open a menu or a submenu, and those after them, are kept until a key comes that ends
// the menu; then the first is pressed, and each of the others once the menu it goes to is up
// and waiting, as a user looks before pressing the next (OnTimer). What opens a menu is read
// from the menus, as a user reads them.
void Win32Face::PressKeys(std::string_view keys) {
  const KeyChord chord = ParseChord(keys);
  const HWND focus = ::GetFocus();
  const HWND target = focus != nullptr ? focus : (::GetActiveWindow() != nullptr ? ::GetActiveWindow() : Window());
  HMENU opens = nullptr;
  if (chord.Alt && !chord.Ctrl && menuKeys_.empty()) {
    // Alt and a menu's access key open it, in the window that has the menu bar.
    if (::GetAncestor(target, GA_ROOT) == Window()) opens = SubmenuFor(::GetMenu(Window()), chord.Letter);
  } else if (openMenu_ != nullptr && !chord.Ctrl && !chord.Alt) {
    opens = SubmenuFor(openMenu_, chord.Letter);
  }
  if (opens != nullptr || !menuKeys_.empty()) {
    menuKeys_.push_back(chord);
    openMenu_ = opens;
    if (opens == nullptr) HandleMessages();
    return;
  }
  PostChord(target, chord);
  const HeldModifiers held(chord);
  HandleMessages();
}

// The next key kept for a menu, pressed where the keyboard goes.
void Win32Face::PressNextMenuKey() {
  const KeyChord chord = menuKeys_.front();
  menuKeys_.pop_front();
  const HWND focus = ::GetFocus();
  PostChord(focus != nullptr ? focus : Window(), chord);
}

std::string Win32Face::MenuCaption(MenuCommand command) const {
  const std::optional<MenuItem> item = FindItem(::GetMenu(Window()), static_cast<UINT>(win32::IdOf(command)));
  if (!item) return "(no such item)";
  const std::wstring text = ItemText(item->Menu, item->Position);
  // The shortcut's text stands after a tab.
  return win32::Utf8(text.substr(0, text.find(L'\t')));
}

bool Win32Face::MenuEnabled(MenuCommand command) const {
  const std::optional<MenuItem> item = FindItem(::GetMenu(Window()), static_cast<UINT>(win32::IdOf(command)));
  return item && (ItemInfo(item->Menu, item->Position).fState & MFS_DISABLED) == 0;
}

bool Win32Face::MenuChecked(MenuCommand command) const {
  const std::optional<MenuItem> item = FindItem(::GetMenu(Window()), static_cast<UINT>(win32::IdOf(command)));
  return item && (ItemInfo(item->Menu, item->Position).fState & MFS_CHECKED) != 0;
}

std::vector<std::string> Win32Face::RecentFiles() const {
  std::vector<std::string> entries;
  const std::optional<MenuItem> item =
      FindItem(::GetMenu(Window()), static_cast<UINT>(win32::IdOf(MenuCommand::OpenRecent)));
  if (!item) return entries;
  const HMENU recent = ItemInfo(item->Menu, item->Position).hSubMenu;
  for (int i = 0; recent != nullptr && i < ::GetMenuItemCount(recent); ++i) {
    entries.push_back(win32::Utf8(ItemText(recent, static_cast<UINT>(i))));
  }
  return entries;
}

// The menu bar lies above the client area, which is the design's 329 x 361 pixels at 96 DPI.
bool Win32Face::DesignAreaKeepsItsSize() const {
  MENUBARINFO bar{};
  bar.cbSize = sizeof(bar);
  if (::GetMenu(Window()) == nullptr || !::GetMenuBarInfo(Window(), OBJID_MENU, 0, &bar)) return false;
  RECT client{};
  ::GetClientRect(Window(), &client);
  POINT corner{0, 0};
  ::ClientToScreen(Window(), &corner);
  return client.right == 329 && client.bottom == 361 && bar.rcBar.bottom > bar.rcBar.top &&
         (bar.rcBar.top + bar.rcBar.bottom) / 2 < corner.y;
}

}  // namespace tilewright::testing
