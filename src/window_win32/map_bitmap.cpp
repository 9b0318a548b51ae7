#include "window_win32/map_bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tilewright::win32 {
namespace {

// A DIB row holds whole DWORDs.
std::size_t StrideOf(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32) * 4;
}

std::vector<RGBQUAD> ColourTable(const picture::PixelImage& image) {
  std::vector<RGBQUAD> table;
  for (const picture::Rgb& colour : image.Palette) table.push_back({colour.B, colour.G, colour.R, 0});
  return table;
}

}  // namespace

// A bitmap selected into a DC cannot be deleted: the DC gets its own back first.
MapBitmap::~MapBitmap() {
  if (original_ != nullptr) ::SelectObject(dc_.Get(), original_);
}

void MapBitmap::Set(const picture::PixelImage& image) {
  // Made with the first picture, not with the window that may never show one.
  if (!dc_) dc_.Reset(::CreateCompatibleDC(nullptr));
  if (!picture::IsWellFormed(image) || !dc_) return;
  const std::vector<RGBQUAD> colours = ColourTable(image);
  // A picture of another size is a new section; the same size (another request, the same
  // map) refills the one there is.
  if (image.Width != width_ || image.Height != height_ || image.BitsPerPixel != bitsPerPixel_ || !section_) {
    std::vector<std::uint8_t> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = image.Width;
    info->bmiHeader.biHeight = -image.Height;  // top row first, as the picture holds them
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(image.BitsPerPixel);
    info->bmiHeader.biCompression = BI_RGB;
    info->bmiHeader.biClrUsed = static_cast<DWORD>(colours.size());
    std::copy(colours.begin(), colours.end(), info->bmiColors);
    void* bits = nullptr;
    if (original_ != nullptr) ::SelectObject(dc_.Get(), original_);
    section_.Reset(::CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint8_t*>(bits);
    width_ = section_ ? image.Width : 0;
    height_ = section_ ? image.Height : 0;
    bitsPerPixel_ = image.BitsPerPixel;
    original_ = section_ ? ::SelectObject(dc_.Get(), section_.Get()) : nullptr;
    if (!section_) return;
  } else {
    ::SetDIBColorTable(dc_.Get(), 0, static_cast<UINT>(colours.size()), colours.data());
  }
  ::GdiFlush();
  const std::size_t rowBytes = image.RowBytes();
  const std::size_t stride = StrideOf(image.Width, image.BitsPerPixel);
  if (stride == rowBytes) {
    std::memcpy(bits_, image.Indices.data(), rowBytes * static_cast<std::size_t>(image.Height));
    return;
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.Height); ++y) {
    std::memcpy(bits_ + y * stride, image.Indices.data() + y * rowBytes, rowBytes);
  }
}

void MapBitmap::Draw(HDC dc, const RECT& area, PixelPoint offset, HBRUSH background) const {
  // Where the picture lies in the window, after scrolling.
  const RECT picture{-offset.X, -offset.Y, width_ - offset.X, height_ - offset.Y};
  RECT shown{};
  if (section_ && ::IntersectRect(&shown, &area, &picture)) {
    ::BitBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, dc_.Get(),
             shown.left + offset.X, shown.top + offset.Y, SRCCOPY);
  }
  // The rest of the area, around the picture: the bands above and below it, and beside it.
  const auto across = [&](LONG x) { return std::clamp(x, area.left, area.right); };
  const auto down = [&](LONG y) { return std::clamp(y, area.top, area.bottom); };
  const RECT bands[] = {
      {area.left, area.top, area.right, down(picture.top)},
      {area.left, down(picture.bottom), area.right, area.bottom},
      {area.left, down(picture.top), across(picture.left), down(picture.bottom)},
      {across(picture.right), down(picture.top), area.right, down(picture.bottom)},
  };
  for (const RECT& band : bands) {
    if (band.right > band.left && band.bottom > band.top) ::FillRect(dc, &band, background);
  }
}

}  // namespace tilewright::win32
