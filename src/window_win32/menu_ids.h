#pragma once

#include <cstddef>

#include "window_model/menu_table.h"

namespace tilewright::win32 {

// The command ids of the menus' items, which the menus and their accelerators send with
// WM_COMMAND. They stay clear of the controls' ids (from 100) and of IDOK and IDCANCEL.
inline constexpr int kFirstMenuId = 1000;
// The entries of Open Recent, in their order.
inline constexpr int kFirstRecentFileId = 1100;

constexpr int IdOf(MenuCommand command) { return kFirstMenuId + static_cast<int>(command); }
constexpr int RecentFileId(std::size_t index) { return kFirstRecentFileId + static_cast<int>(index); }

}  // namespace tilewright::win32
