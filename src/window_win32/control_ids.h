#pragma once

#include "window_model/control.h"

namespace tilewright::win32 {

// The child windows' ids: one per control, in the order of Control. They start at 100: for
// Enter and Esc the dialog manager sends IDOK (1) and IDCANCEL (2), which must name no control.
inline constexpr int kFirstControlId = 100;

constexpr int IdOf(Control control) { return kFirstControlId + static_cast<int>(control); }

}  // namespace tilewright::win32
