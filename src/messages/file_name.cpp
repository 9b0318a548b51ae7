/*
 * Cuts a path to what follows its last backslash: "C:\saves\a.sav" becomes "a.sav".
 */
#include "messages/file_name.h"

namespace tilewright {

std::string BareFileName(std::string_view path) {
  const std::size_t backslash = path.rfind('\\');
  return std::string(backslash == std::string_view::npos ? path : path.substr(backslash + 1));
}

}  // namespace tilewright
