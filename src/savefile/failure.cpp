#include "savefile/failure.h"

#include <cstdlib>

namespace tilewright {
namespace {

struct FailureEntry {
  FailureKind Kind;
  int Number;
  const char* Description;  // a sentence without its final full stop
};

// Numbers are part of what users see and report: never renumber an entry.
constexpr FailureEntry kFailures[] = {
    {FailureKind::EntryCountNegative, 5, "The file is damaged: it gives a negative number of header entries"},
    {FailureKind::Overflow, 6, "Overflow: a position or count in the file is too large to be handled"},
    {FailureKind::OutOfMemory, 7, "Out of memory: the file is too large to be loaded"},
    {FailureKind::TileCountInvalid, 9, "The file is damaged: it gives an invalid number of tiles per map"},
    {FailureKind::MapCountInvalid, 10, "The file is damaged: it gives an invalid number of maps"},
    {FailureKind::NotFound, 53, "The file was not found"},
    {FailureKind::ReadError, 57, "The file could not be read"},
    {FailureKind::WriteError, 61, "The file could not be written; it may now be only partly saved"},
    {FailureKind::EndsTooEarly, 62, "The file ends too early: it is shorter than its own header says"},
    {FailureKind::AccessDenied, 70, "The file cannot be opened for both reading and writing"},
    {FailureKind::OpenFailed, 75, "The file could not be opened"},
    {FailureKind::NotRegularFile, 76, "The path does not name an ordinary file"},
    {FailureKind::ChangedOnDisk, 1001,
     "The file was changed by another program since it was loaded; nothing was written. Load it again to "
     "edit its current contents"},
    {FailureKind::NoFileHeld, 1002, "No save file is loaded"},
    {FailureKind::MapsOutOfShape, 1003,
     "The maps in memory no longer match the file's layout; nothing was written"},
    {FailureKind::OpenedForReading, 1004, "The file was opened for reading only; nothing was written"},
    {FailureKind::ReplacedOrRemoved, 1005,
     "The file was replaced or removed by another program since it was loaded; nothing was written. Load it "
     "again"},
};

const FailureEntry& EntryFor(FailureKind kind) {
  for (const auto& entry : kFailures) {
    if (entry.Kind == kind) return entry;
  }
  std::abort();  // every kind has an entry; reaching here is a programming error
}

}  // namespace

int FailureNumber(FailureKind kind) { return EntryFor(kind).Number; }

Failure MakeFailure(FailureKind kind, std::string_view reason) {
  const FailureEntry& entry = EntryFor(kind);
  std::string text = entry.Description;
  if (!reason.empty()) {
    text += ": ";
    text += reason;
  }
  text += '.';
  return Failure{kind, entry.Number, std::move(text)};
}

}  // namespace tilewright
