// What each failure, and what the system said of it, reads like.
#include <gtest/gtest.h>

#include "messages/failure_descriptions.h"

namespace tilewright {
namespace {

// A failure made from its kind alone, with no system cause, must read as exactly one fixed
// sentence, ending with its period; the comparison is on the whole text, so a changed word or stop
// fails the case.
TEST(FailureDescriptionTest, EveryKindHasItsSentence) {
  struct Case {
    FailureKind Kind;
    const char* Expected;
  };
  // The table lists 17 kinds, each with the sentence it must give.
  const Case cases[] = {
      {FailureKind::EntryCountNegative, "The file is damaged: it gives a negative number of header entries."},
      {FailureKind::Overflow, "Overflow: a position or count in the file is too large to be handled."},
      {FailureKind::OutOfMemory, "Out of memory: the file is too large to be loaded."},
      {FailureKind::TileCountInvalid, "The file is damaged: it gives an invalid number of tiles per map."},
      {FailureKind::MapCountInvalid, "The file is damaged: it gives an invalid number of maps."},
      {FailureKind::NotFound, "The file was not found."},
      {FailureKind::ReadError, "The file could not be read."},
      {FailureKind::WriteError, "The file could not be written; it may now be only partly saved."},
      {FailureKind::EndsTooEarly, "The file ends too early: it is shorter than its own header says."},
      {FailureKind::AccessDenied, "The file cannot be opened for both reading and writing."},
      {FailureKind::OpenFailed, "The file could not be opened."},
      {FailureKind::NotRegularFile, "The path does not name an ordinary file."},
      {FailureKind::ChangedOnDisk,
       "The file was changed by another program since it was loaded; nothing was written. Load it again to edit "
       "its current contents."},
      {FailureKind::NoFileHeld, "No save file is loaded."},
      {FailureKind::MapsOutOfShape, "The maps in memory no longer match the file's layout; nothing was written."},
      {FailureKind::OpenedForReading, "The file was opened for reading only; nothing was written."},
      {FailureKind::ReplacedOrRemoved,
       "The file was replaced or removed by another program since it was loaded; nothing was written. Load it "
       "again."},
  };
  // MakeFailure is given only the kind here, so no system cause is added to the sentence.
  for (const Case& c : cases) EXPECT_EQ(FailureDescription(MakeFailure(c.Kind)), c.Expected);
}

// A full disk, a refusal and a failing disk read differently, in the same words on every system.
TEST(FailureDescriptionTest, WhatTheSystemSaidFollowsInWordsOfOurs) {
  // Each cause carries a kind, the system's error number and the system's own text, so both the
  // words of ours and the fallbacks to the system's text or number can be exercised.
  struct Case {
    SystemError Cause;
    const char* Expected;
  };
  // The WriteError sentence loses its final period, then gets a colon and the cause, then a
  // period. For example, DiskFull turns "...only partly saved." into "...only partly saved: the
  // disk is full." Where the kind has words of ours, the system's number and text are not shown,
  // as the MarkedReadOnly case with 0 and empty text shows. For Other, the system's text is used
  // as given, and when it is empty, "system error" followed by the number.
  const Case cases[] = {
      {{SystemErrorKind::DiskFull, 28, "No space left on device"},
       "The file could not be written; it may now be only partly saved: the disk is full."},
      {{SystemErrorKind::AccessDenied, 13, "Permission denied"},
       "The file could not be written; it may now be only partly saved: permission denied."},
      {{SystemErrorKind::DeviceError, 5, "Input/output error"},
       "The file could not be written; it may now be only partly saved: the disk reported an input/output error."},
      {{SystemErrorKind::InUse, 32, "Sharing violation"},
       "The file could not be written; it may now be only partly saved: another program is using it."},
      {{SystemErrorKind::MarkedReadOnly, 0, ""},
       "The file could not be written; it may now be only partly saved: it is marked read-only."},
      {{SystemErrorKind::ReadOnlyDisk, 30, "Read-only file system"},
       "The file could not be written; it may now be only partly saved: the disk takes no writes."},
      {{SystemErrorKind::NotFound, 2, "No such file or directory"},
       "The file could not be written; it may now be only partly saved: it or a folder on its path does not exist."},
      {{SystemErrorKind::TooLarge, 27, "File too large"},
       "The file could not be written; it may now be only partly saved: it is too large for the system."},
      // Kinds without words of ours keep the system's own, or at least its number.
      {{SystemErrorKind::Other, 116, "Stale file handle"},
       "The file could not be written; it may now be only partly saved: Stale file handle."},
      {{SystemErrorKind::Other, 1117, ""},
       "The file could not be written; it may now be only partly saved: system error 1117."},
  };
  // The cause is passed as MakeFailure's second argument, always on WriteError, so only the tail
  // after the colon differs from case to case.
  for (const Case& c : cases) EXPECT_EQ(FailureDescription(MakeFailure(FailureKind::WriteError, c.Cause)), c.Expected);
}

}  // namespace
}  // namespace tilewright
