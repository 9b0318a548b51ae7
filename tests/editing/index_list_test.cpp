#include <gtest/gtest.h>

#include <set>

#include "editing/index_list.h"

namespace tilewright {
namespace {

std::string Build(int rowCount, std::set<int> selected) {
  return BuildIndexList(rowCount, [&](int row) { return selected.count(row) > 0; });
}

TEST(IndexListTest, BuildsAscendingRowNumbersJoinedByDots) {
  EXPECT_EQ(Build(22, {}), "");
  EXPECT_EQ(Build(22, {0}), "0");
  EXPECT_EQ(Build(22, {10, 11}), "10.11");
  EXPECT_EQ(Build(22, {13, 2}), "2.13");
  EXPECT_EQ(Build(22, {2, 5, 13}), "2.5.13");
  EXPECT_EQ(Build(11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "0.1.2.3.4.5.6.7.8.9.10");
  EXPECT_EQ(Build(3, {3, 7}), "") << "rows past the count are not walked";
}

TEST(IndexListTest, ReadsEntriesBackInOrder) {
  EXPECT_EQ(ReadIndexList(""), std::vector<int>{});
  EXPECT_EQ(ReadIndexList("0"), std::vector<int>{0});
  EXPECT_EQ(ReadIndexList("10.11"), (std::vector<int>{10, 11}));
  EXPECT_EQ(ReadIndexList("2.5.13"), (std::vector<int>{2, 5, 13}));
  EXPECT_EQ(ReadIndexList("13.2"), (std::vector<int>{13, 2}));
}

TEST(IndexListTest, SkipsEntriesThatAreNotRowNumbers) {
  EXPECT_EQ(ReadIndexList("1..2"), (std::vector<int>{1, 2}));
  EXPECT_EQ(ReadIndexList("x.3.-4.5y.99999999999"), std::vector<int>{3});
}

}  // namespace
}  // namespace tilewright
