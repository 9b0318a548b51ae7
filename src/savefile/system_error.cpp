/*
 * Sorts an errno value into the kinds that messages are worded by, keeping the code and the C
 * library's text beside it; any code not listed falls to Other.
 */
#include "savefile/system_error.h"

#include <cerrno>
#include <cstring>

namespace tilewright {
namespace {

SystemErrorKind KindOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return SystemErrorKind::NotFound;
    case EACCES:
    case EPERM:
      return SystemErrorKind::AccessDenied;
    // ETXTBSY and EDQUOT are not defined on every system, so each joins its case only where it
    // exists.
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return SystemErrorKind::InUse;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return SystemErrorKind::DiskFull;
    case EROFS:
      return SystemErrorKind::ReadOnlyDisk;
    case EIO:
      return SystemErrorKind::DeviceError;
    case EFBIG:
    case EOVERFLOW:
      return SystemErrorKind::TooLarge;
    default:
      return SystemErrorKind::Other;
  }
}

}  // namespace

SystemError SystemErrorFromErrno(int error) { return {KindOfErrno(error), error, std::strerror(error)}; }

}  // namespace tilewright
