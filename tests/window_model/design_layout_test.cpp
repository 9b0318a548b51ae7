/*
 * Checks two layout computations against worked tables. TabWidth splits a strip among maps and
 * rounds halves to even. DesignScale picks the smallest scale, rounded up to a twentieth, that
 * gives each control its needed pixels, but never goes below the display's least scale.
 */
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
  // Each expected width is Strip/Maps less 50, then rounded. For example, 4695 / 4 = 1173.75, less
  // 50 is 1123.75, which rounds to 1124.
  for (const Case& c : cases) EXPECT_EQ(TabWidth(c.Strip, c.Maps), c.Width) << c.Strip << " / " << c.Maps;
}

TEST(DesignScaleTest, GivesEveryControlItsRoomButNeverLessThanTheDisplayAsks) {
  struct Case {
    const char* What;
    PixelSize Needed;
    double Least;
    double Scale;
  };
  // One control of 1095 x 375 twips: 73 x 25 pixels at scale 1.
  const Case cases[] = {
      {"room to spare", {60, 20}, 1.0, 1.0},
      {"a pixel too wide: rounded up to a twentieth", {74, 20}, 1.0, 1.05},
      {"too high", {60, 30}, 1.0, 1.2},
      {"a dense display", {60, 20}, 1.5, 1.5},
      {"a dense display and a larger font", {120, 20}, 1.5, 1.65},
      {"a thin display", {40, 15}, 0.75, 0.75},
  };
  for (const Case& c : cases) {
    // For example, 74 / 73 needs 1.0137, rounded up to 1.05, and 120 / 73 needs 1.644, rounded up
    // to 1.65.
    EXPECT_DOUBLE_EQ(DesignScale({DesignFit{c.Needed, 1095, 375}}, c.Least), c.Scale) << c.What;
  }
}

}  // namespace
}  // namespace tilewright
