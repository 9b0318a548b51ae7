#pragma once

#include <windows.h>

#include <string_view>

namespace tilewright::testing {

// Keys pressed together, as the face checks name them: "Ctrl+Shift+Z", "Alt+E", "U", "F1",
// "Escape", "Plus", "Minus".
struct KeyChord {
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
  UINT Key = 0;          // the virtual key pressed last
  wchar_t Letter = 0;    // the letter or digit it types, for a menu's access key; 0 for others
};

KeyChord ParseChord(std::string_view keys);

// Posts to `target` what the system sends for the chord, pressed and let go: the modifiers'
// keys down, the key down and up, the modifiers up; with Alt held, the system's key messages.
void PostChord(HWND target, const KeyChord& chord);

// The keyboard's state while the posted keys are handled: the chord's modifiers held. Posted
// keys do not change it, as the system's own do; the state before is put back at the end.
class HeldModifiers {
 public:
  explicit HeldModifiers(const KeyChord& chord);
  ~HeldModifiers();
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  BYTE before_[256] = {};
};

}  // namespace tilewright::testing
