// The messages every front end shows about a load or a save, with literal expected texts.
#include <gtest/gtest.h>

#include <cerrno>

#include "messages/outcome_messages.h"

namespace tilewright {
namespace {

// These outcomes are shared by both tests below. kNotFound is built from ENOENT through
// SystemErrorFromErrno, so its row passes only if that errno yields the kind whose words are "was
// not found".
const LoadOutcome kNotValid = LoadOutcome::Failed(MakeFailure(FailureKind::NotValid));
const LoadOutcome kUnknownVersion = LoadOutcome::Failed(MakeFailure(FailureKind::UnknownVersion));
const LoadOutcome kNotFound = LoadOutcome::Failed(OpenFailure(SystemErrorFromErrno(ENOENT), FileAccess::ReadWrite));

TEST(LoadMessageTest, OneMessagePerOutcome) {
  struct Case {
    const char* Name;
    LoadOutcome Outcome;
    const char* Expected;
  };
  // The ReadError row passes "x" as the system's text, and its words still come from the
  // DeviceError kind. The last row shows that an empty name is kept as it is, so the sentence
  // starts with a space.
  const Case cases[] = {
      {"world.sav", kNotValid, "world.sav is not a valid Civilization II savegame or scenario."},
      {"world.sav", kUnknownVersion, "world.sav has an unknown Civilization II version number."},
      {"world.sav", kNotFound, "world.sav was not found."},
      {"world.sav",
       LoadOutcome::Failed(MakeFailure(FailureKind::ReadError, SystemError{SystemErrorKind::DeviceError, EIO, "x"})),
       "An unexpected error (#57) occurred while loading world.sav.\n\n"
       "The file could not be read: the disk reported an input/output error."},
      {"", kNotValid, " is not a valid Civilization II savegame or scenario."},
  };
  // Streaming c.Name labels a failing row; the empty-name row shows nothing after the failure.
  for (const Case& c : cases) EXPECT_EQ(LoadMessage(c.Name, c.Outcome), c.Expected) << c.Name;
  // A successful load gives no message at all, only an empty optional.
  EXPECT_FALSE(LoadMessage("world.sav", LoadOutcome::Loaded(2)).has_value());
}

// TooManyMapsMessage writes the count in digits. 32767, the largest signed 16-bit value, appears
// in full.
TEST(OutcomeMessagesTest, TheWindowsRefusalAndAFailedSave) {
  EXPECT_EQ(TooManyMapsMessage("big.scn", 5), "big.scn holds 5 maps; Tilewright edits files of at most four maps.");
  EXPECT_EQ(TooManyMapsMessage("big.scn", 32767),
            "big.scn holds 32767 maps; Tilewright edits files of at most four maps.");
  // The "x" text is dropped here because DiskFull has words of its own.
  EXPECT_EQ(SaveFailureMessage("world.sav", MakeFailure(FailureKind::WriteError,
                                                        SystemError{SystemErrorKind::DiskFull, ENOSPC, "x"})),
            "An unexpected error (#61) occurred while saving world.sav.\n\n"
            "The file could not be written; it may now be only partly saved: the disk is full.");
  // ReplacedOrRemoved takes no cause, and its message has no number.
  EXPECT_EQ(SaveFailureMessage("world.sav", MakeFailure(FailureKind::ReplacedOrRemoved)),
            "world.sav was replaced or removed by another program since it was loaded; nothing was written. Load it "
            "again.");
}

// Names are joined to the fixed parts as they are: a "%1" in a name, or in the system's words,
// is no placeholder, and no character is taken for markup.
TEST(OutcomeMessagesTest, EveryMessageShowsTheFileNameAsItIs) {
  // These names hold sequences that several formatting styles treat as placeholders (%1, %%, {}),
  // markup-like characters (&, <b>), spaces and non-ASCII UTF-8. Each must come out byte for byte.
  const std::string names[] = {"map%1.scn", "map%2 of %1.sav", "100%% done.sav", "R&D.sav", "my old world.sav",
                               "Größe Ærø 世界.sav", "%1%2%3%4%5.hot", "{}.sav", "<b>x</b>.sav"};
  // The system's text "No %2" also looks like a placeholder. Other keeps the system's words, so it
  // must reach the message unchanged with only a full stop added.
  const Failure writeFailed = MakeFailure(FailureKind::WriteError, SystemError{SystemErrorKind::Other, 1, "No %2"});
  for (const std::string& name : names) {
    // The trace names the file in every failure reported inside this loop.
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadMessage(name, kNotValid), name + " is not a valid Civilization II savegame or scenario.");
    EXPECT_EQ(LoadMessage(name, kUnknownVersion), name + " has an unknown Civilization II version number.");
    EXPECT_EQ(LoadMessage(name, kNotFound), name + " was not found.");
    // Here the name sits in the middle of a sentence, before ".\n\n", and not only at the start.
    EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed(MakeFailure(FailureKind::Overflow))),
              "An unexpected error (#6) occurred while loading " + name +
                  ".\n\nOverflow: a position or count in the file is too large to be handled.");
    EXPECT_EQ(TooManyMapsMessage(name, 5), name + " holds 5 maps; Tilewright edits files of at most four maps.");
    EXPECT_EQ(SaveFailureMessage(name, writeFailed),
              "An unexpected error (#61) occurred while saving " + name +
                  ".\n\nThe file could not be written; it may now be only partly saved: No %2.");
  }
}

}  // namespace
}  // namespace tilewright
