#pragma once

#include <cstdint>
#include <vector>


namespace tilewright {

// A place in the window's design, in twips (1/1440 inch) at 15 twips per pixel.
struct DesignRect {
  int Left;
  int Top;
  int Width;
  int Height;
};

inline constexpr int kTwipsPerPixel = 15;

// The window's client area.
inline constexpr DesignRect kDesignClient{0, 0, 4935, 5415};

// The fixed width of each of `mapCount` map tabs on a strip `stripWidth` units wide: the strip
// shared out, less 50 units a tab, rounded to the nearest whole unit with halves to even.
std::int16_t TabWidth(double stripWidth, std::int16_t mapCount);

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Pixels for design twips, with the whole design scaled by `scale`.
int ToPixels(int twips, double scale);
PixelRect ToPixels(const DesignRect& rect, double scale);

// What a control needs to show its content, as its face measures it, against the room the
// design gives it.
struct DesignFit {
  PixelSize Needed;  // a side of 0 needs no room
  int WidthTwips;
  int HeightTwips;
};

// The smallest uniform scale, at least `least`, at which every control gets the room it needs,
// rounded up to a twentieth so that small differences in measure do not shift every control.
// A face that counts in the display's own pixels passes the display's density as `least`
// (1.5 at 144 DPI), so that a twip keeps its size on every display.
double DesignScale(const std::vector<DesignFit>& fits, double least = 1.0);

}  // namespace tilewright
