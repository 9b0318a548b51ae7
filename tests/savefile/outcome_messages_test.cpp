// The messages every front end shows, with literal expected texts.
#include <gtest/gtest.h>

#include "savefile/outcome_messages.h"

namespace tilewright {
namespace {

// Only a backslash splits the name. Forward slashes and a bare drive colon stay in, a trailing
// backslash leaves an empty name, and non-ASCII text passes through unchanged.
TEST(BareFileNameTest, TakesWhatFollowsTheLastBackslashOnly) {
  EXPECT_EQ(BareFileName("C:\\Games\\Civ2\\world.sav"), "world.sav");
  EXPECT_EQ(BareFileName("world.sav"), "world.sav");
  EXPECT_EQ(BareFileName("/home/ann/civ/world.sav"), "/home/ann/civ/world.sav");
  EXPECT_EQ(BareFileName("C:world.sav"), "C:world.sav");
  EXPECT_EQ(BareFileName("C:\\Games\\"), "");
  EXPECT_EQ(BareFileName("D:\\Kampagne\\Ägypten – Nil.scn"), "Ägypten – Nil.scn");
}

// NotValid and UnknownVersion use fixed sentences, and NotFound has a short form without its code.
// The other failure kinds print the code as "(#n)", with a minus sign if it is negative, then a
// blank line and the description. An empty description still leaves the trailing "\n\n", and an
// empty name leaves the leading space.
TEST(LoadMessageTest, OneMessagePerOutcome) {
  struct Case {
    const char* Name;
    LoadOutcome Outcome;
    const char* Expected;
  };
  const Case cases[] = {
      {"world.sav", LoadOutcome::NotValid(), "world.sav is not a valid Civilization II savegame or scenario."},
      {"world.sav", LoadOutcome::UnknownVersion(), "world.sav has an unknown Civilization II version number."},
      {"world.sav", LoadOutcome::Failed({FailureKind::NotFound, 53, "The file was not found."}),
       "world.sav was not found."},
      {"world.sav", LoadOutcome::Failed({FailureKind::EndsTooEarly, 62, "The file ends too early."}),
       "An unexpected error (#62) occurred while loading world.sav.\n\nThe file ends too early."},
      {"world.sav", LoadOutcome::Failed({FailureKind::ReadError, -5, ""}),
       "An unexpected error (#-5) occurred while loading world.sav.\n\n"},
      {"", LoadOutcome::NotValid(), " is not a valid Civilization II savegame or scenario."},
      // Nothing in a name is a placeholder.
      {"%1 %2.sav", LoadOutcome::Failed({FailureKind::Overflow, 6, "Overflow %1."}),
       "An unexpected error (#6) occurred while loading %1 %2.sav.\n\nOverflow %1."},
      {"{}.sav", LoadOutcome::UnknownVersion(), "{}.sav has an unknown Civilization II version number."},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadMessage(c.Name, c.Outcome), c.Expected) << c.Name;
  // A loaded file has nothing to report, so no message is returned.
  EXPECT_FALSE(LoadMessage("world.sav", LoadOutcome::Loaded(2)).has_value());
}

TEST(SaveFailureMessageTest, NamesTheFileAndGivesTheDescription) {
  // A save failure uses the same layout as a load failure, with "saving" in place of "loading".
  EXPECT_EQ(SaveFailureMessage("world.sav", {FailureKind::WriteError, 61, "The file could not be written: Disk full."}),
            "An unexpected error (#61) occurred while saving world.sav.\n\n"
            "The file could not be written: Disk full.");
}

}  // namespace
}  // namespace tilewright
