// The numbers users see and report, and what the system said, kept as a kind.
#include <gtest/gtest.h>

#include <cerrno>

#include "savefile/failure.h"

namespace tilewright {
namespace {

// Each number is checked both through FailureNumber and through a failure built by MakeFailure.
// The two paths must agree for every kind in the table.
TEST(FailureTest, EveryKindKeepsItsNumber) {
  struct Case {
    FailureKind Kind;
    int Number;
  };
  // Numbers up to 76 and from 1001 appear side by side. Each must stay as listed, since users see
  // and report them.
  const Case cases[] = {
      {FailureKind::EntryCountNegative, 5}, {FailureKind::Overflow, 6},          {FailureKind::OutOfMemory, 7},
      {FailureKind::TileCountInvalid, 9},   {FailureKind::MapCountInvalid, 10},  {FailureKind::NotFound, 53},
      {FailureKind::ReadError, 57},         {FailureKind::WriteError, 61},       {FailureKind::EndsTooEarly, 62},
      {FailureKind::AccessDenied, 70},      {FailureKind::OpenFailed, 75},       {FailureKind::NotRegularFile, 76},
      {FailureKind::ChangedOnDisk, 1001},   {FailureKind::NoFileHeld, 1002},     {FailureKind::MapsOutOfShape, 1003},
      {FailureKind::OpenedForReading, 1004}, {FailureKind::ReplacedOrRemoved, 1005},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureNumber(c.Kind), c.Number);
    EXPECT_EQ(MakeFailure(c.Kind).Number(), c.Number) << "the number comes from the kind";
  }
}

// Several errno values can share one kind: ENOENT and ENOTDIR are both NotFound, and EFBIG and
// EOVERFLOW are both TooLarge. EINVAL and EBADF have no kind of their own and fall to Other, while
// the code itself is kept as given.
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
    EXPECT_EQ(error.Code, c.Errno);
    EXPECT_FALSE(error.Text.empty()) << "the system's own words are kept";
  }
}

}  // namespace
}  // namespace tilewright
