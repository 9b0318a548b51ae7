#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture/pixel_image.h"
#include "picture/tile_colours.h"

namespace tilewright {

// What the map window's bar of limits shows: the choices of owner and river (indices into
// kOwnerChoices and kRiverChoices), the landmasses and the area, and whether they can be changed
// (only while a file is shown).
struct LimitsShown {
  int OwnerChoice = 0;
  int RiverChoice = 0;
  std::string Landmasses;
  std::string Area;
  bool Enabled = false;
  bool operator==(const LimitsShown&) const = default;
};

// A point in pixels: in the map's picture, or in the part of the window that shows it.
struct PixelPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// One colour of the map window's legend and what it shows.
struct LegendEntry {
  picture::Rgb Colour;
  std::string Text;
};

// What the window model tells a face to show in the map window, the second window beside the
// main one. The face shows the picture it is given at its own size in a part of the window that
// scrolls, and hands the pointer, the wheel, the keys and its size back to the model
// (MapWindowEvents); it decides nothing about what is drawn.
class MapWindowView {
 public:
  virtual ~MapWindowView() = default;

  virtual void ShowMapWindow(bool shown) = 0;
  virtual void SetMapWindowTitle(std::string_view title) = 0;
  // The map's picture, each pixel an index into the picture's palette.
  virtual void ShowMapPicture(const picture::PixelImage& image) = 0;
  // A sentence shown instead of a map.
  virtual void ShowMapNotice(std::string_view text) = 0;
  // Scrolls the picture so that this pixel of it stands at the top-left corner of the part shown.
  virtual void ScrollMapTo(PixelPoint offset) = 0;
  virtual void SetMapStatus(std::string_view text) = 0;
  virtual void SetMapLegend(const std::vector<LegendEntry>& entries) = 0;
  virtual void ShowLimits(const LimitsShown& limits) = 0;
};

}  // namespace tilewright
