// The messages every front end shows about a load or a save, with literal expected texts.
#include <gtest/gtest.h>

#include "messages/outcome_messages.h"

namespace tilewright {
namespace {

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
  };
  for (const Case& c : cases) EXPECT_EQ(LoadMessage(c.Name, c.Outcome), c.Expected) << c.Name;
  EXPECT_FALSE(LoadMessage("world.sav", LoadOutcome::Loaded(2)).has_value());
}

TEST(OutcomeMessagesTest, TheWindowsRefusalAndAFailedSave) {
  EXPECT_EQ(TooManyMapsMessage("big.scn", 5), "big.scn holds 5 maps; Tilewright edits files of at most four maps.");
  EXPECT_EQ(TooManyMapsMessage("big.scn", 32767),
            "big.scn holds 32767 maps; Tilewright edits files of at most four maps.");
  EXPECT_EQ(SaveFailureMessage("world.sav", {FailureKind::WriteError, 61, "The file could not be written: Disk full."}),
            "An unexpected error (#61) occurred while saving world.sav.\n\n"
            "The file could not be written: Disk full.");
}

// Names are joined to the fixed parts as they are: a "%1" in a name or a description is no
// placeholder, and no character is taken for markup.
TEST(OutcomeMessagesTest, EveryMessageShowsTheFileNameAsItIs) {
  const std::string names[] = {"map%1.scn", "map%2 of %1.sav", "100%% done.sav", "R&D.sav", "my old world.sav",
                               "Größe Ærø 世界.sav", "%1%2%3%4%5.hot", "{}.sav", "<b>x</b>.sav"};
  const Failure cutShort{FailureKind::EndsTooEarly, 62, "The file ends %1 early"};
  const Failure writeFailed{FailureKind::WriteError, 61, "No room for %2"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadMessage(name, LoadOutcome::NotValid()), name + " is not a valid Civilization II savegame or scenario.");
    EXPECT_EQ(LoadMessage(name, LoadOutcome::UnknownVersion()), name + " has an unknown Civilization II version number.");
    EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed({FailureKind::NotFound, 53, "File not found."})),
              name + " was not found.");
    EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed(cutShort)),
              "An unexpected error (#62) occurred while loading " + name + ".\n\nThe file ends %1 early");
    EXPECT_EQ(TooManyMapsMessage(name, 5), name + " holds 5 maps; Tilewright edits files of at most four maps.");
    EXPECT_EQ(SaveFailureMessage(name, writeFailed),
              "An unexpected error (#61) occurred while saving " + name + ".\n\nNo room for %2");
  }
}

}  // namespace
}  // namespace tilewright
