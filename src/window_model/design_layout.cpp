#include "window_model/design_layout.h"

#include <algorithm>
#include <cmath>

namespace tilewright {
namespace {

double Pixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

}  // namespace

std::int16_t TabWidth(double stripWidth, std::int16_t mapCount) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even unless a
  // program changes it; this one never does.
  return static_cast<std::int16_t>(std::nearbyint(stripWidth / mapCount - 50.0));
}

int ToPixels(int twips, double scale) { return static_cast<int>(std::lround(Pixels(twips) * scale)); }

PixelRect ToPixels(const DesignRect& rect, double scale) {
  return {ToPixels(rect.Left, scale), ToPixels(rect.Top, scale), ToPixels(rect.Width, scale),
          ToPixels(rect.Height, scale)};
}

double DesignScale(const std::vector<DesignFit>& fits, double least) {
  double scale = least;
  for (const DesignFit& fit : fits) {
    scale = std::max({scale, fit.Needed.Width / Pixels(fit.WidthTwips), fit.Needed.Height / Pixels(fit.HeightTwips)});
  }
  return std::ceil(scale * 20.0 - 1e-9) / 20.0;
}

}  // namespace tilewright
