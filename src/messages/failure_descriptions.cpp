/*
 * Turns a Failure into the text FailureDescription returns. KindWords gives each kind its own
 * sentence without a full stop, SystemErrorWords gives what the system said, and
 * FailureDescription joins the two with a colon and ends them with one full stop. Most of the same
 * words also stand in the rows of failure_table.cpp, so a change of wording is made in both
 * places. The outcome messages call SystemErrorWords on its own.
 */
#include "messages/failure_descriptions.h"

namespace tilewright {
namespace {

// Each a sentence without its final full stop.
std::string_view KindWords(FailureKind kind) {
  switch (kind) {
    case FailureKind::EntryCountNegative: return "The file is damaged: it gives a negative number of header entries";
    case FailureKind::Overflow: return "Overflow: a position or count in the file is too large to be handled";
    case FailureKind::OutOfMemory: return "Out of memory: the file is too large to be loaded";
    case FailureKind::TileCountInvalid: return "The file is damaged: it gives an invalid number of tiles per map";
    case FailureKind::MapCountInvalid: return "The file is damaged: it gives an invalid number of maps";
    case FailureKind::NotFound: return "The file was not found";
    case FailureKind::ReadError: return "The file could not be read";
    case FailureKind::WriteError: return "The file could not be written; it may now be only partly saved";
    case FailureKind::EndsTooEarly: return "The file ends too early: it is shorter than its own header says";
    case FailureKind::AccessDenied: return "The file cannot be opened for both reading and writing";
    case FailureKind::OpenFailed: return "The file could not be opened";
    case FailureKind::NotRegularFile: return "The path does not name an ordinary file";
    case FailureKind::ChangedOnDisk:
      return "The file was changed by another program since it was loaded; nothing was written. Load it again "
             "to edit its current contents";
    case FailureKind::NoFileHeld: return "No save file is loaded";
    case FailureKind::MapsOutOfShape: return "The maps in memory no longer match the file's layout; nothing was written";
    case FailureKind::OpenedForReading: return "The file was opened for reading only; nothing was written";
    case FailureKind::ReplacedOrRemoved:
      return "The file was replaced or removed by another program since it was loaded; nothing was written. "
             "Load it again";
  }
  // A kind with no case above, NotValid or UnknownVersion among them, gets empty words, so its
  // description is only ": ", the cause and the full stop.
  return {};
}

}  // namespace

std::string SystemErrorWords(const SystemError& error) {
  // The kinds every system has get fixed words; Other, and any value without a case, falls through
  // to the system's own text.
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
  // With no text from the system, the code stands in: a Code of 1234 reads "system error 1234".
  if (!error.Text.empty()) return error.Text;
  return "system error " + std::to_string(error.Code);
}

// WriteError with a DiskFull cause gives "The file could not be written; it may now be only partly
// saved: the disk is full."; NotFound with no cause gives "The file was not found."
std::string FailureDescription(const Failure& failure) {
  std::string text(KindWords(failure.Kind));
  if (failure.Cause) {
    text += ": ";
    text += SystemErrorWords(*failure.Cause);
  }
  text += '.';
  return text;
}

}  // namespace tilewright
