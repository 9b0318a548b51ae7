// Every failure as a user reads it, in the message of a load or a save of "world.sav": the number
// users see and report, the words, and what the system said.
#include <gtest/gtest.h>

#include "messages/outcome_messages.h"

namespace tilewright {
namespace {

// Chooses which message function a case goes through: Loading wraps the failure in a failed
// LoadOutcome for LoadMessage, and Saving hands it straight to SaveFailureMessage.
enum class While { Loading, Saving };

// Every case uses the fixed name "world.sav", so each expected text in the tables below names that
// file.
std::string MessageOf(const Failure& failure, While doing) {
  if (doing == While::Saving) return SaveFailureMessage("world.sav", failure);
  // LoadMessage returns an optional. If it ever gave none for a failure, the case would fail
  // against the readable text "(no message)" instead of throwing from value().
  return LoadMessage("world.sav", LoadOutcome::Failed(failure)).value_or("(no message)");
}

// The access mode defaults to ReadWrite, so rows that leave it out expect "for both reading and
// writing", and ReadOnly rows expect "for reading".
Failure Opening(SystemError cause, FileAccess access = FileAccess::ReadWrite) {
  return OpenFailure(std::move(cause), access);
}

// The numbers in this table are 5, 6, 7, 9 and 10 for damaged or oversized files, 70 for refused
// opens, 75 for other opens, 57 for reads, 61 for writes, 76 for paths that are not ordinary
// files, and 1002 to 1004 for refused saves. NotValid, UnknownVersion, a missing file,
// ChangedOnDisk and ReplacedOrRemoved give a plain sentence with no number.
TEST(FailureTableTest, EveryFailureHasItsNumberAndWords) {
  // One row gives the failure, the action it happened during, and the whole text a user would see.
  struct Case {
    Failure Failed;
    While Doing;
    const char* Expected;
  };
  // The words come from the kind, not the code or the system's text. A NotFound open reads "was
  // not found" in both access modes, with no number.
  const SystemError missing{SystemErrorKind::NotFound, 2, "No such file or directory"};
  // AccessDenied at open gives #70 followed by the access mode's phrase and "permission denied".
  const SystemError denied{SystemErrorKind::AccessDenied, 13, "Permission denied"};
  // DeviceError reads "the disk reported an input/output error" for reads and writes alike. A
  // ReadError met while saving keeps the read words, and only "saving" changes in the first
  // sentence.
  const SystemError failingDisk{SystemErrorKind::DeviceError, 5, "Input/output error"};
  // The Other kind at open gives #75 and the system's own text with a full stop, the same for both
  // access modes. In the #70 rows, only the part after the colon changes with the kind.
  const Case cases[] = {
      {MakeFailure(FailureKind::NotValid), While::Loading,
       "world.sav is not a valid Civilization II savegame or scenario."},
      {MakeFailure(FailureKind::UnknownVersion), While::Loading,
       "world.sav has an unknown Civilization II version number."},
      {MakeFailure(FailureKind::EntryCountNegative), While::Loading,
       "An unexpected error (#5) occurred while loading world.sav.\n\n"
       "The file is damaged: it gives a negative number of header entries."},
      {MakeFailure(FailureKind::Overflow), While::Loading,
       "An unexpected error (#6) occurred while loading world.sav.\n\n"
       "Overflow: a position or count in the file is too large to be handled."},
      {MakeFailure(FailureKind::OutOfMemory), While::Loading,
       "An unexpected error (#7) occurred while loading world.sav.\n\n"
       "Out of memory: the file is too large to be loaded."},
      {MakeFailure(FailureKind::TileCountInvalid), While::Loading,
       "An unexpected error (#9) occurred while loading world.sav.\n\n"
       "The file is damaged: it gives an invalid number of tiles per map."},
      {MakeFailure(FailureKind::MapCountInvalid), While::Loading,
       "An unexpected error (#10) occurred while loading world.sav.\n\n"
       "The file is damaged: it gives an invalid number of maps."},
      // An open that failed has its number from why, and words for what it was to be opened for.
      {Opening(missing), While::Loading, "world.sav was not found."},
      {Opening(missing, FileAccess::ReadOnly), While::Loading, "world.sav was not found."},
      {Opening(denied), While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for both reading and writing: permission denied."},
      {Opening(denied, FileAccess::ReadOnly), While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for reading: permission denied."},
      {Opening({SystemErrorKind::MarkedReadOnly, 0, ""}), While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for both reading and writing: it is marked read-only."},
      {Opening({SystemErrorKind::InUse, 32, "The process cannot access the file"}), While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for both reading and writing: another program is using it."},
      {Opening({SystemErrorKind::InUse, 32, "The process cannot access the file"}, FileAccess::ReadOnly),
       While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for reading: another program is using it."},
      {Opening({SystemErrorKind::ReadOnlyDisk, 30, "Read-only file system"}), While::Loading,
       "An unexpected error (#70) occurred while loading world.sav.\n\n"
       "The file cannot be opened for both reading and writing: the disk takes no writes."},
      {Opening({SystemErrorKind::Other, 40, "Too many levels of symbolic links"}), While::Loading,
       "An unexpected error (#75) occurred while loading world.sav.\n\n"
       "The file could not be opened: Too many levels of symbolic links."},
      {Opening({SystemErrorKind::Other, 40, "Too many levels of symbolic links"}, FileAccess::ReadOnly),
       While::Loading,
       "An unexpected error (#75) occurred while loading world.sav.\n\n"
       "The file could not be opened: Too many levels of symbolic links."},
      {MakeFailure(FailureKind::ReadError, failingDisk), While::Loading,
       "An unexpected error (#57) occurred while loading world.sav.\n\n"
       "The file could not be read: the disk reported an input/output error."},
      {MakeFailure(FailureKind::ReadError, failingDisk), While::Saving,
       "An unexpected error (#57) occurred while saving world.sav.\n\n"
       "The file could not be read: the disk reported an input/output error."},
      {MakeFailure(FailureKind::WriteError, failingDisk), While::Saving,
       "An unexpected error (#61) occurred while saving world.sav.\n\n"
       "The file could not be written; it may now be only partly saved: the disk reported an input/output error."},
      {MakeFailure(FailureKind::NotRegularFile), While::Loading,
       "An unexpected error (#76) occurred while loading world.sav.\n\n"
       "The path does not name an ordinary file."},
      // The refusals that keep another program's file safe tell what happened and what to do.
      {MakeFailure(FailureKind::ChangedOnDisk), While::Saving,
       "world.sav was changed by another program since it was loaded; nothing was written. Load it again."},
      {MakeFailure(FailureKind::ReplacedOrRemoved), While::Saving,
       "world.sav was replaced or removed by another program since it was loaded; nothing was written. Load it "
       "again."},
      {MakeFailure(FailureKind::NoFileHeld), While::Saving,
       "An unexpected error (#1002) occurred while saving world.sav.\n\nNo save file is loaded."},
      {MakeFailure(FailureKind::MapsOutOfShape), While::Saving,
       "An unexpected error (#1003) occurred while saving world.sav.\n\n"
       "The maps in memory no longer match the file's layout; nothing was written."},
      {MakeFailure(FailureKind::OpenedForReading), While::Saving,
       "An unexpected error (#1004) occurred while saving world.sav.\n\n"
       "The file was opened for reading only; nothing was written."},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every row that differs. Each mismatch
  // prints both strings.
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.Failed, c.Doing), c.Expected);
}

// A full disk, a refusal and a failing disk read differently, in the same words on every system.
TEST(FailureTableTest, WhatTheSystemSaidFollowsInWordsOfOurs) {
  // The failure is always a WriteError, so the prefix is fixed and only the words after the colon
  // vary with the cause.
  struct Case {
    SystemError Cause;
    const char* Expected;
  };
  // A kind with words of ours gives them whatever the code or text: InUse here reads the same as
  // with the other system text in the first table. For Other, the system's text is used with a
  // full stop added. When that text is empty, the message falls back to the number, so 1117 reads
  // "system error 1117.".
  const Case cases[] = {
      {{SystemErrorKind::DiskFull, 28, "No space left on device"}, "the disk is full."},
      {{SystemErrorKind::AccessDenied, 13, "Permission denied"}, "permission denied."},
      {{SystemErrorKind::DeviceError, 5, "Input/output error"}, "the disk reported an input/output error."},
      {{SystemErrorKind::InUse, 32, "Sharing violation"}, "another program is using it."},
      {{SystemErrorKind::MarkedReadOnly, 0, ""}, "it is marked read-only."},
      {{SystemErrorKind::ReadOnlyDisk, 30, "Read-only file system"}, "the disk takes no writes."},
      {{SystemErrorKind::NotFound, 2, "No such file or directory"}, "it or a folder on its path does not exist."},
      {{SystemErrorKind::TooLarge, 27, "File too large"}, "it is too large for the system."},
      // Kinds without words of ours keep the system's own, or at least its number.
      {{SystemErrorKind::Other, 116, "Stale file handle"}, "Stale file handle."},
      {{SystemErrorKind::Other, 1117, ""}, "system error 1117."},
  };
  for (const Case& c : cases) {
    // The expected text is the fixed #61 prefix joined to each row's ending.
    EXPECT_EQ(SaveFailureMessage("world.sav", MakeFailure(FailureKind::WriteError, c.Cause)),
              std::string("An unexpected error (#61) occurred while saving world.sav.\n\n"
                          "The file could not be written; it may now be only partly saved: ") +
                  c.Expected);
  }
}

}  // namespace
}  // namespace tilewright
