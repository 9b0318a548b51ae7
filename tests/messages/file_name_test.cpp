/*
 * Checks that BareFileName cuts only at the last backslash, so forward slashes and a drive colon
 * stay part of the name, and a path ending in a backslash leaves an empty name.
 */
#include <gtest/gtest.h>

#include "messages/file_name.h"

namespace tilewright {
namespace {

TEST(BareFileNameTest, TakesWhatFollowsTheLastBackslashOnly) {
  EXPECT_EQ(BareFileName("C:\\Games\\Civ2\\world.sav"), "world.sav");
  EXPECT_EQ(BareFileName("world.sav"), "world.sav");
  EXPECT_EQ(BareFileName("/home/ann/civ/world.sav"), "/home/ann/civ/world.sav");
  EXPECT_EQ(BareFileName("C:world.sav"), "C:world.sav");
  EXPECT_EQ(BareFileName("C:\\Games\\"), "");
  EXPECT_EQ(BareFileName("D:\\Kampagne\\Ägypten – Nil.scn"), "Ägypten – Nil.scn");
}

}  // namespace
}  // namespace tilewright
