#pragma once

#include <cstdint>
#include <vector>

#include "window_model/control.h"

namespace tilewright {

// A place in the window's design, in twips (1/1440 inch) at 15 twips per pixel.
struct DesignRect {
  int Left;
  int Top;
  int Width;
  int Height;
};

inline constexpr int kTwipsPerPixel = 15;

namespace design {
inline constexpr DesignRect Client{0, 0, 4935, 5415};
inline constexpr DesignRect lblFile{120, 120, 2415, 255};
inline constexpr DesignRect txtFile{120, 360, 3495, 315};
inline constexpr DesignRect cmdBrowse{3720, 330, 1095, 375};
inline constexpr DesignRect tabMaps{120, 840, 4695, 375};
inline constexpr DesignRect fraImprove{120, 1200, 4695, 3495};
// Inside fraImprove, from the frame's top-left corner.
inline constexpr DesignRect cboAddRemove{240, 360, 1095, 315};
inline constexpr DesignRect lblApply{1320, 420, 255, 255};
inline constexpr DesignRect lblToFrom{2640, 420, 1215, 255};
inline constexpr DesignRect lstApply{240, 840, 1695, 2400};
inline constexpr DesignRect lstImprove{2640, 840, 1695, 2400};
inline constexpr DesignRect cmdOK{120, 4920, 1095, 375};
inline constexpr DesignRect cmdCancel{1320, 4920, 1095, 375};
inline constexpr DesignRect cmdApply{2520, 4920, 1095, 375};
inline constexpr DesignRect cmdHelp{3720, 4920, 1095, 375};
}  // namespace design

// Where a control stands in the design; the controls in the frame are placed from its corner.
DesignRect DesignOf(Control control);
bool IsInFrame(Control control);

// The fixed width of each of `mapCount` map tabs on a strip `stripWidth` units wide: the strip
// shared out, less 50 units a tab, rounded to the nearest whole unit with halves to even.
std::int16_t TabWidth(double stripWidth, std::int16_t mapCount);

struct PixelSize {
  int Width = 0;
  int Height = 0;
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
