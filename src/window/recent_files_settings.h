#pragma once

#include <QString>
#include <memory>

#include "window_model/recent_files.h"

namespace tilewright {

// The files loaded last, kept where Qt keeps a user's settings on this platform: on Linux
// $XDG_CONFIG_HOME/Tilewright/Tilewright.conf, by default ~/.config/Tilewright/Tilewright.conf.
std::shared_ptr<RecentFilesStore> UserSettingsRecentFiles();
// The same, in a settings file of the caller's choosing.
std::shared_ptr<RecentFilesStore> RecentFilesIn(const QString& settingsFile);

}  // namespace tilewright
