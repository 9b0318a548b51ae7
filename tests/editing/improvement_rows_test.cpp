#include <gtest/gtest.h>

#include "editing/improvement_rows.h"
#include "support/row_texts.h"

namespace tilewright {
namespace {

using Rows = std::vector<std::string>;
using testing::ApplyRowsShown;
using testing::ImproveRowsShown;

TEST(ImprovementRowsTest, RowsDependOnTheNumberOfMaps) {
  for (std::int16_t maps : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}, std::int16_t{3}, std::int16_t{4},
                            std::int16_t{9}}) {
    EXPECT_EQ(ApplyRowTexts(maps), ApplyRowsShown(maps)) << maps;
    EXPECT_EQ(ImproveRowTexts(maps), ImproveRowsShown(maps)) << maps;
  }
  EXPECT_EQ(ApplyRowTexts(1).size(), 10u);
  EXPECT_EQ(ImproveRowTexts(1).size(), 21u);
  EXPECT_EQ(AllApplyRows(), ApplyRowsShown(2));
  EXPECT_EQ(AllImproveRows(), ImproveRowsShown(2));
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
