#include <gtest/gtest.h>

#include "editing/row_names.h"

namespace tilewright {
namespace {

TEST(RowNamesTest, FindsRowsInAnyCaseWithHyphensForSpaces) {
  struct Case {
    const char* Typed;
    std::optional<int> ApplyRow;
    std::optional<int> ImproveRow;
  };
  const Case cases[] = {
      {"Unit Present", 0, 11},   {"unit-present", 0, 11},  {"UNIT PRESENT", 0, 11}, {"Unit-Present", 0, 11},
      {"pollution", 7, 18},      {"Farmland", 8, 19},      {"airbase", 9, 20},      {"transporter", 10, 21},
      {"desert", {}, 0},         {"Grassland", {}, 2},     {"OCEAN", {}, 10},
      {"unitpresent", {}, {}},   {"unit_present", {}, {}}, {"road ", {}, {}},       {"", {}, {}},
      {"Roads", {}, {}},         {"city  present", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyRowNamed(c.Typed), c.ApplyRow) << '"' << c.Typed << '"';
    EXPECT_EQ(ImproveRowNamed(c.Typed), c.ImproveRow) << '"' << c.Typed << '"';
  }
}

}  // namespace
}  // namespace tilewright
