// The window's own words, as every face shows them.
#include <gtest/gtest.h>

#include "messages/apply_preview.h"
#include "messages/window_texts.h"

namespace tilewright {
namespace {

// ApplyPreviewText sums the counts for its first line: zero reads "no tile", one reads "1 tile",
// and more reads "N tiles". A "Map n" line, numbered from 1, follows for each map only when there
// are at least two maps and the total is not zero. For example, {1, 1, 0, 5} totals 7.
TEST(ApplyPreviewTextTest, TheTotalAndEachMapsShare) {
  struct Case {
    std::vector<std::size_t> Changed;
    const char* Expected;
  };
  const Case cases[] = {
      {{}, "Apply changes no tile"},
      {{0}, "Apply changes no tile"},
      {{1}, "Apply changes 1 tile"},
      {{32767}, "Apply changes 32767 tiles"},
      {{0, 0, 0}, "Apply changes no tile"},
      {{2, 0}, "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile"},
      {{1, 1, 0, 5}, "Apply changes 7 tiles\nMap 1: 1 tile\nMap 2: 1 tile\nMap 3: no tile\nMap 4: 5 tiles"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyPreviewText(c.Changed), c.Expected);
}

// The label's words follow the Add or Remove choice, and tab captions number maps from 1.
TEST(WindowTextsTest, TheLabelReadsOnFromTheChoiceAndTabsAreNamedByMap) {
  EXPECT_EQ(ToFromText(AddOrRemove::Add), "to all ...");
  EXPECT_EQ(ToFromText(AddOrRemove::Remove), "from all ...");
  EXPECT_EQ(MapTabCaption(1), "Map 1");
  EXPECT_EQ(MapTabCaption(4), "Map 4");
}

TEST(WindowTextsTest, HelpExplainsTheListsTheButtonsTheMapTheLimitsUndoAndTheVersions) {
  // Each phrase is found by substring search, so order and surrounding wording are not checked.
  const std::string_view help = WindowHelpText();
  for (const char* words : {"Apply", "OK", "in place", "39, 40, 44, 49 and 50", "improvements", "kinds of tile",
                            "View > Map (Ctrl+M)", "drag a rectangle on the map", "Shift+click a tile to take its landmass",
                            "an owner or a river", "Undo Apply (Ctrl+Z)", "Redo Apply (Ctrl+Y)", "For example, ",
                            // Apply takes the one choice the combo shows, whichever tab is selected.
                            "whichever tab is selected, the choice shown when you press Apply or OK is used for "
                            "every map."}) {
    EXPECT_NE(help.find(words), std::string_view::npos) << words;
  }
  // This is the reverse check: the help must not say that each tab keeps its own request.
  EXPECT_EQ(help.find("keeps its own request"), std::string_view::npos) << "the choice is not part of it";
}

}  // namespace
}  // namespace tilewright
