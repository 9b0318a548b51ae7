// What the system said, kept as a kind that the messages word alike on every system.
#include <gtest/gtest.h>

#include <cerrno>

#include "savefile/system_error.h"

namespace tilewright {
namespace {

// Several errno values share one kind, such as ENOENT and ENOTDIR for NotFound, while EINVAL and
// EBADF fall to Other.
TEST(SystemErrorTest, TheCLibrarysErrorsKeepTheirKind) {
  struct Case {
    int Errno;
    SystemErrorKind Kind;
  };
  const Case cases[] = {
      {ENOENT, SystemErrorKind::NotFound},       {ENOTDIR, SystemErrorKind::NotFound},
      {EACCES, SystemErrorKind::AccessDenied},   {EPERM, SystemErrorKind::AccessDenied},
      {EBUSY, SystemErrorKind::InUse},           {ENOSPC, SystemErrorKind::DiskFull},
      {EROFS, SystemErrorKind::ReadOnlyDisk},    {EIO, SystemErrorKind::DeviceError},
      {EFBIG, SystemErrorKind::TooLarge},        {EOVERFLOW, SystemErrorKind::TooLarge},
      {EINVAL, SystemErrorKind::Other},          {EBADF, SystemErrorKind::Other},
  };
  for (const Case& c : cases) {
    const SystemError error = SystemErrorFromErrno(c.Errno);
    EXPECT_EQ(error.Kind, c.Kind) << c.Errno;
    // Code keeps the raw errno, so grouping values under one kind loses no detail.
    EXPECT_EQ(error.Code, c.Errno);
    EXPECT_FALSE(error.Text.empty()) << "the system's own words are kept";
  }
}

}  // namespace
}  // namespace tilewright
