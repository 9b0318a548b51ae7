/*
 * Turns a SystemError into the words a message prints: a fixed phrase for each kind the switch
 * names, and otherwise the system's own text, or its bare number when that text is empty.
 */
#include "messages/system_error_words.h"

namespace tilewright {

std::string SystemErrorWords(const SystemError& error) {
  switch (error.Kind) {
    case SystemErrorKind::NotFound: return "it or a folder on its path does not exist";
    case SystemErrorKind::AccessDenied: return "permission denied";
    case SystemErrorKind::MarkedReadOnly: return "it is marked read-only";
    case SystemErrorKind::InUse: return "another program is using it";
    case SystemErrorKind::DiskFull: return "the disk is full";
    case SystemErrorKind::ReadOnlyDisk: return "the disk takes no writes";
    case SystemErrorKind::DeviceError: return "the disk reported an input/output error";
    case SystemErrorKind::TooLarge: return "it is too large for the system";
    case SystemErrorKind::Other: break;
  }
  // Other breaks out of the switch to here, so whatever text the system gave wins over the number.
  if (!error.Text.empty()) return error.Text;
  return "system error " + std::to_string(error.Code);
}

}  // namespace tilewright
