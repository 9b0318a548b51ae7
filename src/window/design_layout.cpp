#include "window/design_layout.h"

#include <algorithm>
#include <cmath>

namespace tilewright {
namespace {

double Pixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

}  // namespace

std::int16_t TabWidth(double stripWidth, std::int16_t Number) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even unless a
  // program changes it; this one never does.
  return static_cast<std::int16_t>(std::nearbyint(stripWidth / Number - 50.0));
}

QRect ToPixels(const DesignRect& rect, double scale) {
  const auto px = [scale](int twips) { return static_cast<int>(std::lround(Pixels(twips) * scale)); };
  return QRect(px(rect.Left), px(rect.Top), px(rect.Width), px(rect.Height));
}

double DesignScale(const std::vector<DesignFit>& fits) {
  double scale = 1.0;
  for (const DesignFit& fit : fits) {
    scale = std::max({scale, fit.Needed.width() / Pixels(fit.WidthTwips),
                      fit.Needed.height() / Pixels(fit.HeightTwips)});
  }
  return std::ceil(scale * 20.0 - 1e-9) / 20.0;
}

}  // namespace tilewright
