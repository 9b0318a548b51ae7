#pragma once

#include <QString>

namespace tilewright {

// A short guide to using the window, shown by the Help button.
QString HelpText();

}  // namespace tilewright
