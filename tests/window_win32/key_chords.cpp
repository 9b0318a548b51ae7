/*
 * Turns the chord names used by the face tests into virtual keys and posts the keyboard messages
 * the system sends for them. ParseChord reads modifiers up to the last '+' and then the key.
 * PostChord posts the presses and releases in the order a user would make them. HeldModifiers
 * marks the modifiers as down in the thread's keyboard state and restores it when destroyed. It
 * must wrap the posting and the handling of the messages.
 */
#include "window_win32/key_chords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tilewright::testing {
namespace {

constexpr LPARAM kWithAlt = LPARAM{1} << 29;  // the context code: Alt is held
// Bit 30 is the previous state, down, and bit 31 is the transition, released, as a key-up message
// carries them.
constexpr LPARAM kKeyUp = (LPARAM{1} << 30) | (LPARAM{1} << 31);

// Repeat count 1 in the low word, the key's scan code in bits 16 to 23, then the given flags.
LPARAM KeyData(UINT key, LPARAM flags) {
  return 1 | (static_cast<LPARAM>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16) | flags;
}

UINT NamedKey(std::string_view name) {
  if (name == "Escape") return VK_ESCAPE;
  if (name == "Plus") return VK_OEM_PLUS;
  if (name == "Minus") return VK_OEM_MINUS;
  if (name == "Tab") return VK_TAB;
  if (name == "Return") return VK_RETURN;
  if (name == "Space") return VK_SPACE;
  // "F12" gives VK_F1 + 12 - 1, which is VK_F12; a lone "F" needs size 2, so it falls through to
  // 0.
  if (name.size() >= 2 && name[0] == 'F') return VK_F1 + static_cast<UINT>(std::stoi(std::string(name.substr(1)))) - 1;
  return 0;
}

}  // namespace

KeyChord ParseChord(std::string_view keys) {
  KeyChord chord;
  for (;;) {
    const std::size_t plus = keys.find('+');
    // "Plus" is a key, not a separator.
    if (plus == std::string_view::npos || plus == 0) break;
    const std::string_view modifier = keys.substr(0, plus);
    if (modifier == "Ctrl") {
      chord.Ctrl = true;
    } else if (modifier == "Shift") {
      chord.Shift = true;
    } else if (modifier == "Alt") {
      chord.Alt = true;
    } else {
      ADD_FAILURE() << "no such modifier: " << modifier;
    }
    keys.remove_prefix(plus + 1);
  }
  // The virtual keys for letters and digits equal their uppercase characters, so "e" gives Key 'E'
  // and Letter 'E'.
  if (keys.size() == 1 && std::isalnum(static_cast<unsigned char>(keys[0]))) {
    chord.Key = static_cast<UINT>(std::toupper(static_cast<unsigned char>(keys[0])));
    chord.Letter = static_cast<wchar_t>(chord.Key);
  } else {
    chord.Key = NamedKey(keys);
  }
  // The failure is only recorded, and the chord is still returned, so the test goes on.
  if (chord.Key == 0) ADD_FAILURE() << "no such key: " << keys;
  return chord;
}

void PostChord(HWND target, const KeyChord& chord) {
  const LPARAM alt = chord.Alt ? kWithAlt : 0;
  const UINT down = chord.Alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = chord.Alt ? WM_SYSKEYUP : WM_KEYUP;
  if (chord.Ctrl) ::PostMessageW(target, WM_KEYDOWN, VK_CONTROL, KeyData(VK_CONTROL, 0));
  if (chord.Shift) ::PostMessageW(target, WM_KEYDOWN, VK_SHIFT, KeyData(VK_SHIFT, 0));
  if (chord.Alt) ::PostMessageW(target, WM_SYSKEYDOWN, VK_MENU, KeyData(VK_MENU, kWithAlt));
  ::PostMessageW(target, down, chord.Key, KeyData(chord.Key, alt));
  ::PostMessageW(target, up, chord.Key, KeyData(chord.Key, alt | kKeyUp));
  // Keys are released in the reverse order of pressing: Alt first, then Shift, then Ctrl.
  if (chord.Alt) ::PostMessageW(target, WM_KEYUP, VK_MENU, KeyData(VK_MENU, kKeyUp));
  if (chord.Shift) ::PostMessageW(target, WM_KEYUP, VK_SHIFT, KeyData(VK_SHIFT, kKeyUp));
  if (chord.Ctrl) ::PostMessageW(target, WM_KEYUP, VK_CONTROL, KeyData(VK_CONTROL, kKeyUp));
}

// Copies all 256 key states and sets the high bit, meaning down, on each modifier the chord holds.
HeldModifiers::HeldModifiers(const KeyChord& chord) {
  ::GetKeyboardState(before_);
  BYTE held[256];
  std::memcpy(held, before_, sizeof(held));
  for (const auto& [on, key] : {std::pair{chord.Ctrl, VK_CONTROL}, std::pair{chord.Shift, VK_SHIFT}, std::pair{chord.Alt, VK_MENU}}) {
    if (on) held[key] |= 0x80;
  }
  ::SetKeyboardState(held);
}

HeldModifiers::~HeldModifiers() { ::SetKeyboardState(before_); }

}  // namespace tilewright::testing
