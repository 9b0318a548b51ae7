#include "picture/pixel_image.h"

#include <cstring>

namespace tilewright::picture {
namespace {

constexpr int kFewColourBits = 4;
constexpr std::size_t kFewColours = std::size_t{1} << kFewColourBits;
constexpr int kByteBits = 8;

std::size_t PixelsPerByte(int bitsPerPixel) { return static_cast<std::size_t>(kByteBits / bitsPerPixel); }

// Where pixel `pixel` of a row lies within its byte: how far its bits are shifted up.
int ShiftOf(std::size_t pixel, int bitsPerPixel) {
  return kByteBits - bitsPerPixel * static_cast<int>(pixel % PixelsPerByte(bitsPerPixel) + 1);
}

unsigned MaskOf(int bitsPerPixel) { return (1u << bitsPerPixel) - 1u; }

}  // namespace

std::size_t PixelImage::RowBytes() const {
  if (Width <= 0 || (BitsPerPixel != kFewColourBits && BitsPerPixel != kByteBits)) return 0;
  return (static_cast<std::size_t>(Width) + PixelsPerByte(BitsPerPixel) - 1) / PixelsPerByte(BitsPerPixel);
}

std::uint8_t PixelImage::IndexAt(int x, int y) const {
  const auto pixel = static_cast<std::size_t>(x);
  const std::uint8_t byte = Indices[static_cast<std::size_t>(y) * RowBytes() + pixel / PixelsPerByte(BitsPerPixel)];
  return static_cast<std::uint8_t>((byte >> ShiftOf(pixel, BitsPerPixel)) & MaskOf(BitsPerPixel));
}

// Half a byte a pixel is enough for every picture drawn today (cities, marks and the terrains
// take 15 colours); a palette that ever outgrows it takes a byte a pixel.
int BitsPerIndex(std::size_t colours) { return colours <= kFewColours ? kFewColourBits : kByteBits; }

bool IsWellFormed(const PixelImage& image) {
  const std::size_t rowBytes = image.RowBytes();
  return rowBytes > 0 && image.Height > 0 && !image.Palette.empty() &&
         image.Palette.size() <= (std::size_t{1} << image.BitsPerPixel) &&
         image.Indices.size() == rowBytes * static_cast<std::size_t>(image.Height);
}

void FillRun(std::uint8_t* row, int bitsPerPixel, std::size_t first, std::size_t count, std::uint8_t index) {
  if (count == 0) return;
  if (bitsPerPixel == kByteBits) {
    std::memset(row + first, index, count);
    return;
  }
  // Half a byte a pixel: a half byte at either end, whole bytes between. Called for every tile
  // of a picture, so it works in shifts rather than division.
  const auto low = static_cast<std::uint8_t>(index & 0x0F);
  std::size_t pixel = first;
  const std::size_t end = first + count;
  if (pixel % 2 == 1) {
    row[pixel / 2] = static_cast<std::uint8_t>((row[pixel / 2] & 0xF0) | low);
    ++pixel;
  }
  const std::size_t wholeBytes = (end - pixel) / 2;
  std::memset(row + pixel / 2, low * 0x11, wholeBytes);
  pixel += 2 * wholeBytes;
  if (pixel < end) row[pixel / 2] = static_cast<std::uint8_t>((row[pixel / 2] & 0x0F) | (low << 4));
}

}  // namespace tilewright::picture
