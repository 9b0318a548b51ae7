#include <gtest/gtest.h>

#include "editing/improvement_rows.h"

namespace tilewright {
namespace {

using Rows = std::vector<std::string>;

const Rows kTerrains = {"Desert", "Plains", "Grassland", "Forest", "Hills", "Mountains",
                        "Tundra", "Glacier", "Swamp", "Jungle", "Ocean"};
const Rows kImprovements = {"Unit Present", "City Present", "Irrigation", "Mining", "Road",
                            "Railroad",     "Fortress",     "Pollution",  "Farmland", "Airbase"};

Rows Joined(Rows first, const Rows& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(ImprovementRowsTest, RowsDependOnTheNumberOfMaps) {
  const Rows withTransporter = Joined(kImprovements, {"Transporter"});
  EXPECT_EQ(ApplyRowTexts(0), Rows{});
  EXPECT_EQ(ImproveRowTexts(0), Rows{});
  EXPECT_EQ(ApplyRowTexts(1), kImprovements);
  EXPECT_EQ(ImproveRowTexts(1), Joined(kTerrains, kImprovements));
  for (std::int16_t maps : {std::int16_t{2}, std::int16_t{3}, std::int16_t{4}, std::int16_t{9}}) {
    EXPECT_EQ(ApplyRowTexts(maps), withTransporter) << maps;
    EXPECT_EQ(ImproveRowTexts(maps), Joined(kTerrains, withTransporter)) << maps;
  }
  EXPECT_EQ(AllApplyRows(), withTransporter);
  EXPECT_EQ(AllImproveRows(), Joined(kTerrains, withTransporter));
}

TEST(ImprovementRowsTest, EachApplyRowStandsForItsBits) {
  const int expected[] = {1, 2, 4, 8, 16, 32, 64, 128, 12, 66, 130};
  for (int row = 0; row < 11; ++row) EXPECT_EQ(ApplyRowBits(row), expected[row]) << row;
  EXPECT_EQ(ApplyRowBits(11), 0);
  EXPECT_EQ(ApplyRowBits(-1), 0);
  // The same improvement stands at lstApply row r and lstImprove row 11 + r.
  EXPECT_EQ(ApplyRowTexts(2)[2], "Irrigation");
  EXPECT_EQ(ImproveRowTexts(2)[13], "Irrigation");
}

}  // namespace
}  // namespace tilewright
