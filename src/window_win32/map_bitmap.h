#pragma once

#include <windows.h>

#include "picture/pixel_image.h"
#include "window_model/design_layout.h"
#include "window_model/map_window_view.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// The map's picture as the screen takes it: a DIB section of the picture's own palette, 4 or 8
// bits a pixel as the picture has them, its rows padded to whole DWORDs as every DIB's are.
class MapBitmap {
 public:
  MapBitmap() = default;
  ~MapBitmap();
  MapBitmap(const MapBitmap&) = delete;
  MapBitmap& operator=(const MapBitmap&) = delete;

  void Set(const picture::PixelImage& image);
  PixelSize Size() const { return {width_, height_}; }

  // Draws the picture at one screen pixel a picture pixel, moved up and left by `offset`, into
  // `area` of `dc`; `background` fills what the picture does not cover.
  void Draw(HDC dc, const RECT& area, PixelPoint offset, HBRUSH background) const;

 private:
  struct DeleteDcRelease {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
  };

  Owned<HDC, DeleteDcRelease> dc_;  // holds the section, for drawing from it
  Owned<HBITMAP, DeleteObjectRelease> section_;
  HGDIOBJ original_ = nullptr;  // the bitmap the memory DC came with, put back before it goes
  std::uint8_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 0;
};

}  // namespace tilewright::win32
