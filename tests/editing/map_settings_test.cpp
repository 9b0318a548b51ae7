#include <gtest/gtest.h>

#include "editing/map_settings.h"

namespace tilewright {
namespace {

TEST(TooManyMapsMessageTest, NamesTheFileItsMapsAndTheLimit) {
  EXPECT_EQ(TooManyMapsMessage("big.scn", 5), "big.scn holds 5 maps; Tilewright edits files of at most four maps.");
  EXPECT_EQ(TooManyMapsMessage("%1.scn", 32767),
            "%1.scn holds 32767 maps; Tilewright edits files of at most four maps.");
}

}  // namespace
}  // namespace tilewright
