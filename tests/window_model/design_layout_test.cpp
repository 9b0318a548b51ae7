#include <gtest/gtest.h>

#include "window_model/design_layout.h"

namespace tilewright {
namespace {

TEST(TabWidthTest, SharesTheStripOutRoundingHalvesToEven) {
  struct Case {
    double Strip;
    std::int16_t Maps;
    std::int16_t Width;
  };
  const Case cases[] = {
      {4695, 2, 2298},  // 2297.5 goes to the even 2298
      {4695, 3, 1515},
      {4695, 4, 1124},  // 1123.75
      {313, 2, 106},    // 106.5 goes to the even 106
      {313, 3, 54},
      {313, 4, 28},
      {4697, 2, 2298},  // 2298.5 goes to the even 2298
  };
  for (const Case& c : cases) EXPECT_EQ(TabWidth(c.Strip, c.Maps), c.Width) << c.Strip << " / " << c.Maps;
}

}  // namespace
}  // namespace tilewright
