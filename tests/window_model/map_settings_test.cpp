// The window's four request records, read as rows for Apply and emptied after it.
#include <gtest/gtest.h>

#include "window_model/map_settings.h"

namespace tilewright {
namespace {

TEST(MapSettingsTest, TheRecordsOfTheMapsShownBecomeRowsAndAreEmptiedAlone) {
  Settings settings;
  settings.Record(1) = {AddOrRemove::Remove, "8.4", "2.20", {}};
  settings.Record(2) = {AddOrRemove::Add, "10", "", {}};
  settings.Record(3) = {AddOrRemove::Add, "0.1.2", "0.1", {}};
  settings.Record(2).Where.Owners = {3};

  // Each carried out with the one choice given, whatever its record says.
  const std::vector<Request> two = settings.RequestsOfMaps(2, AddOrRemove::Add);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].Choice, AddOrRemove::Add);
  EXPECT_EQ(two[0].ApplyRows, (std::vector<int>{8, 4}));
  EXPECT_EQ(two[0].ImproveRows, (std::vector<int>{2, 20}));
  EXPECT_TRUE(two[0].Where.None());
  EXPECT_EQ(two[1].ApplyRows, std::vector<int>{10});
  EXPECT_TRUE(two[1].ImproveRows.empty());
  EXPECT_EQ(two[1].Where.Owners, std::vector<int>{3});
  EXPECT_EQ(settings.RequestsOfMaps(6, AddOrRemove::Remove).size(), 4u) << "there are four records";

  settings.EmptyRecordsOfMaps(2);
  EXPECT_EQ(settings.Record(1), MapSettings{});
  EXPECT_EQ(settings.Record(2), MapSettings{}) << "its limits too";
  EXPECT_EQ(settings.Record(3).ApplyList, "0.1.2") << "records past the last map are not touched";
}

}  // namespace
}  // namespace tilewright
