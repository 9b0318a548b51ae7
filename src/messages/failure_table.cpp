#include "messages/failure_table.h"

#include <initializer_list>

namespace tilewright {
namespace {

// The system's kinds of error a row is for; empty: any other cause, or none.
class Causes {
 public:
  constexpr Causes() = default;
  constexpr Causes(std::initializer_list<SystemErrorKind> kinds) {
    for (const SystemErrorKind kind : kinds) bits_ |= Bit(kind);
  }
  constexpr bool IsAny() const { return bits_ == 0; }
  constexpr bool Holds(SystemErrorKind kind) const { return (bits_ & Bit(kind)) != 0; }
  constexpr bool Overlap(Causes other) const { return (bits_ & other.bits_) != 0; }

 private:
  static constexpr unsigned Bit(SystemErrorKind kind) { return 1u << static_cast<unsigned>(kind); }
  unsigned bits_ = 0;
};

// One kind of failure, or one kind for some of the system's errors, as FailureWording tells it.
struct FailureRow {
  FailureKind Kind;
  Causes Because;
  int Number;
  std::string_view Sentence;
  std::string_view Words;
  std::string_view WordsForReading;  // where an open for reading alone reads otherwise
};

// Numbers are part of what users see and report: a number once given is never given to another
// kind. 62, once a file that ends too early, is now a file that is not valid, and stays unused.
constexpr FailureRow kRows[] = {
    {FailureKind::NotValid, {}, 0, " is not a valid Civilization II savegame or scenario.", {}, {}},
    {FailureKind::UnknownVersion, {}, 0, " has an unknown Civilization II version number.", {}, {}},
    {FailureKind::EntryCountNegative, {}, 5, {}, "The file is damaged: it gives a negative number of header entries", {}},
    {FailureKind::Overflow, {}, 6, {}, "Overflow: a position or count in the file is too large to be handled", {}},
    {FailureKind::OutOfMemory, {}, 7, {}, "Out of memory: the file is too large to be loaded", {}},
    {FailureKind::TileCountInvalid, {}, 9, {}, "The file is damaged: it gives an invalid number of tiles per map", {}},
    {FailureKind::MapCountInvalid, {}, 10, {}, "The file is damaged: it gives an invalid number of maps", {}},
    // An open that failed takes its number from why.
    {FailureKind::OpenFailed, {SystemErrorKind::NotFound}, 53, " was not found.", {}, {}},
    {FailureKind::OpenFailed,
     {SystemErrorKind::AccessDenied, SystemErrorKind::MarkedReadOnly, SystemErrorKind::InUse,
      SystemErrorKind::ReadOnlyDisk},
     70, {}, "The file cannot be opened for both reading and writing", "The file cannot be opened for reading"},
    {FailureKind::OpenFailed, {}, 75, {}, "The file could not be opened", {}},
    {FailureKind::ReadError, {}, 57, {}, "The file could not be read", {}},
    {FailureKind::WriteError, {}, 61, {}, "The file could not be written; it may now be only partly saved", {}},
    {FailureKind::NotRegularFile, {}, 76, {}, "The path does not name an ordinary file", {}},
    {FailureKind::ChangedOnDisk, {}, 1001,
     " was changed by another program since it was loaded; nothing was written. Load it again.", {}, {}},
    {FailureKind::NoFileHeld, {}, 1002, {}, "No save file is loaded", {}},
    {FailureKind::MapsOutOfShape, {}, 1003, {}, "The maps in memory no longer match the file's layout; nothing was written",
     {}},
    {FailureKind::OpenedForReading, {}, 1004, {}, "The file was opened for reading only; nothing was written", {}},
    {FailureKind::ReplacedOrRemoved, {}, 1005,
     " was replaced or removed by another program since it was loaded; nothing was written. Load it again.", {}, {}},
};

// Every kind has one row for any cause, which words it when no row for its cause does.
constexpr bool EveryKindHasOneRowForAnyCause() {
  for (std::size_t kind = 0; kind < kFailureKinds; ++kind) {
    int rows = 0;
    for (const FailureRow& row : kRows) rows += row.Kind == static_cast<FailureKind>(kind) && row.Because.IsAny();
    if (rows != 1) return false;
  }
  return true;
}

// No two rows of one kind are for the same cause, and no two kinds share a number.
constexpr bool NoRowIsAmbiguous() {
  for (const FailureRow& row : kRows) {
    for (const FailureRow& other : kRows) {
      if (&row == &other) continue;
      if (row.Kind == other.Kind && row.Because.Overlap(other.Because)) return false;
      if (row.Kind != other.Kind && row.Number != 0 && row.Number == other.Number) return false;
    }
  }
  return true;
}

// Each row reads either as a sentence of its own or as an error with a number and words.
constexpr bool EveryRowReadsOneWay() {
  for (const FailureRow& row : kRows) {
    const bool sentence = !row.Sentence.empty();
    if (sentence == !row.Words.empty()) return false;
    if (!sentence && row.Number == 0) return false;
    if (sentence && !row.WordsForReading.empty()) return false;
  }
  return true;
}

static_assert(EveryKindHasOneRowForAnyCause(), "each kind of failure needs one row for any cause");
static_assert(NoRowIsAmbiguous(), "a failure must find one row, and a number one kind");
static_assert(EveryRowReadsOneWay(), "a row has a sentence, or a number and words");

}  // namespace

FailureWording WordingOf(const Failure& failure) {
  const auto worded = [&failure](const FailureRow& row) {
    const bool forReading = failure.Access == FileAccess::ReadOnly && !row.WordsForReading.empty();
    return FailureWording{row.Number, row.Sentence, forReading ? row.WordsForReading : row.Words};
  };
  const FailureRow* forAnyCause = nullptr;  // found for every kind, as checked above
  for (const FailureRow& row : kRows) {
    if (row.Kind != failure.Kind) continue;
    if (row.Because.IsAny()) {
      forAnyCause = &row;
    } else if (failure.Cause && row.Because.Holds(failure.Cause->Kind)) {
      return worded(row);
    }
  }
  return worded(*forAnyCause);
}

}  // namespace tilewright
