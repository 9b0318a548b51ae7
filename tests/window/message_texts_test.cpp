/*
 * Checks the texts the window shows about files, and the help text. BareFileName keeps only what
 * follows the last backslash. LoadMessage gives no text for a successful load and one wording for
 * each other outcome. TooManyMapsMessage and SaveFailureMessage word a refused file and a failed
 * save. A failure's number appears as "#n", and its text follows after a blank line. File names
 * and failure texts go into the fixed wording exactly as given, so "%1" or "%%" inside them is
 * kept as written.
 */
#include <gtest/gtest.h>

#include "window/help_text.h"
#include "window/message_texts.h"

namespace tilewright {
namespace {

TEST(BareFileNameTest, TakesWhatFollowsTheLastBackslashOnly) {
  EXPECT_EQ(BareFileName(QStringLiteral("C:\\Games\\Civ2\\world.sav")), QStringLiteral("world.sav"));
  EXPECT_EQ(BareFileName(QStringLiteral("world.sav")), QStringLiteral("world.sav"));
  // Forward slashes are not separators, so a path written with them comes back whole.
  EXPECT_EQ(BareFileName(QStringLiteral("/home/ann/civ/world.sav")), QStringLiteral("/home/ann/civ/world.sav"));
  // A drive prefix without a backslash is not split off.
  EXPECT_EQ(BareFileName(QStringLiteral("C:world.sav")), QStringLiteral("C:world.sav"));
  // A trailing backslash leaves nothing after it, so the result is an empty string.
  EXPECT_EQ(BareFileName(QStringLiteral("C:\\Games\\")), QString());
}

TEST(LoadMessageTest, OneMessagePerOutcome) {
  const QString name = QStringLiteral("world.sav");
  // A load that succeeds, here with 2, yields no message at all.
  EXPECT_FALSE(LoadMessage(name, LoadOutcome::Loaded(2)).has_value());
  EXPECT_EQ(LoadMessage(name, LoadOutcome::NotValid()),
            QStringLiteral("world.sav is not a valid Civilization II savegame or scenario."));
  EXPECT_EQ(LoadMessage(name, LoadOutcome::UnknownVersion()),
            QStringLiteral("world.sav has an unknown Civilization II version number."));
  // NotFound has its own short wording, which shows neither the number nor the failure's text.
  EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed({FailureKind::NotFound, 53, "File not found."})), QStringLiteral("world.sav was not found."));
  EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed({FailureKind::EndsTooEarly, 62, "The file ends too early."})),
            QStringLiteral("An unexpected error (#62) occurred while loading world.sav.\n\nThe file ends too early."));
  // A negative number keeps its sign, and an empty failure text still leaves the two newlines at
  // the end.
  EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed({FailureKind::ReadError, -5, ""})),
            QStringLiteral("An unexpected error (#-5) occurred while loading world.sav.\n\n"));
  // With an empty name, the message starts with the space that follows the name.
  EXPECT_EQ(LoadMessage(QString(), LoadOutcome::NotValid()),
            QStringLiteral(" is not a valid Civilization II savegame or scenario."));
}

TEST(LoadMessageTest, RefusalsOfTheWindowAndFailedSaves) {
  EXPECT_EQ(TooManyMapsMessage(QStringLiteral("big.scn"), 5),
            QStringLiteral("big.scn holds 5 maps; Tilewright edits files of at most four maps."));
  EXPECT_EQ(SaveFailureMessage(QStringLiteral("world.sav"), {FailureKind::WriteError, 61, "The file could not be written: Disk full."}),
            QStringLiteral("An unexpected error (#61) occurred while saving world.sav.\n\n"
                           "The file could not be written: Disk full."));
}

// Names are joined to the fixed parts as they are: a "%1" in a name is no placeholder.
TEST(MessageTextsTest, EveryMessageShowsTheFileNameAsItIs) {
  // These names carry placeholders, a doubled percent sign, an ampersand, spaces and non-ASCII
  // letters, any of which formatting could alter.
  const QString names[] = {
      QStringLiteral("map%1.scn"),     QStringLiteral("map%2 of %1.sav"), QStringLiteral("100%% done.sav"),
      QStringLiteral("R&D.sav"),       QStringLiteral("my old world.sav"), QString::fromUtf8("Größe Ærø 世界.sav"),
      QStringLiteral("%1%2%3%4%5.hot"),
  };
  // The failure texts carry placeholders too, and each must come through unchanged.
  const Failure cutShort{FailureKind::EndsTooEarly, 62, "The file ends %1 early"};
  const Failure writeFailed{FailureKind::WriteError, 61, "No room for %2"};
  for (const QString& name : names) {
    // Names the file in any failed expectation, because the same checks run for every name.
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(LoadMessage(name, LoadOutcome::NotValid()),
              name + QStringLiteral(" is not a valid Civilization II savegame or scenario."));
    EXPECT_EQ(LoadMessage(name, LoadOutcome::UnknownVersion()),
              name + QStringLiteral(" has an unknown Civilization II version number."));
    EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed({FailureKind::NotFound, 53, "File not found."})),
              name + QStringLiteral(" was not found."));
    EXPECT_EQ(LoadMessage(name, LoadOutcome::Failed(cutShort)),
              QStringLiteral("An unexpected error (#62) occurred while loading ") + name +
                  QStringLiteral(".\n\nThe file ends %1 early"));
    EXPECT_EQ(TooManyMapsMessage(name, 5),
              name + QStringLiteral(" holds 5 maps; Tilewright edits files of at most four maps."));
    EXPECT_EQ(SaveFailureMessage(name, writeFailed),
              QStringLiteral("An unexpected error (#61) occurred while saving ") + name +
                  QStringLiteral(".\n\nNo room for %2"));
  }
}

TEST(HelpTextTest, ExplainsTheListsTheButtonsAndTheVersions) {
  const QString help = HelpText();
  for (const char* words : {"Apply", "OK", "in place", "39, 40, 44, 49 and 50", "improvements", "kinds of tile",
                            // Apply takes the one choice the combo shows, whichever tab is selected.
                            "whichever tab is selected, the choice shown when you press Apply or OK is used for "
                            "every map."}) {
    // The failing phrase is printed, so a miss shows which words the help lacks.
    EXPECT_TRUE(help.contains(QLatin1String(words))) << words;
  }
  // The help must not claim that each map keeps its own request.
  EXPECT_FALSE(help.contains(QLatin1String("keeps its own request"))) << "the choice is not part of it";
}

}  // namespace
}  // namespace tilewright
