/*
 * Turns a palette-indexed picture into a 32-bit RGB QImage for painting. A picture that is not
 * well formed clears the target. A well-formed one reuses the target or replaces it when the size
 * or format differs, then is converted through a lookup table built for every possible byte value.
 * A 4-bit picture is read two pixels to a byte; any other depth is read one pixel to a byte.
 */
#include "window/palette_image.h"

#include <array>
#include <cstring>

namespace tilewright {
namespace {

constexpr std::size_t kByteValues = 256;

QRgb ColourOf(const std::vector<picture::Rgb>& palette, std::size_t index) {
  // An index the palette does not hold is drawn black, as the picture's file would show it.
  if (index >= palette.size()) return qRgb(0, 0, 0);
  const picture::Rgb colour = palette[index];
  return qRgb(colour.R, colour.G, colour.B);
}

// Half a byte a pixel: each byte value stands for two pixels, the left one in its high bits.
void ConvertHalfBytes(const picture::PixelImage& image, QImage& into) {
  // With all 256 byte values worked out first, each input byte becomes two output pixels by one
  // lookup and one copy, instead of two shifts and two palette reads.
  std::array<std::array<QRgb, 2>, kByteValues> pairs{};
  for (std::size_t byte = 0; byte < kByteValues; ++byte) {
    pairs[byte] = {ColourOf(image.Palette, byte >> 4), ColourOf(image.Palette, byte & 0x0F)};
  }
  const std::size_t rowBytes = image.RowBytes();
  const auto width = static_cast<std::size_t>(image.Width);
  for (int y = 0; y < image.Height; ++y) {
    // Each row is read from its own offset, y times RowBytes(), rather than straight on from where
    // the previous row's pixels ended.
    const std::uint8_t* in = image.Indices.data() + static_cast<std::size_t>(y) * rowBytes;
    auto* out = reinterpret_cast<QRgb*>(into.scanLine(y));
    const std::size_t wholeBytes = width / 2;
    for (std::size_t i = 0; i < wholeBytes; ++i) std::memcpy(out + 2 * i, pairs[in[i]].data(), sizeof(QRgb) * 2);
    // For an odd width such as 5, bytes 0 and 1 fill pixels 0 to 3, and the high half of byte 2
    // gives pixel 4; its low half is not drawn.
    if (width % 2 == 1) out[width - 1] = pairs[in[wholeBytes]][0];
  }
}

void ConvertBytes(const picture::PixelImage& image, QImage& into) {
  std::array<QRgb, kByteValues> colours{};
  // The table spans every byte value, so any index byte can look it up; values past the palette's
  // end come out black.
  for (std::size_t index = 0; index < kByteValues; ++index) colours[index] = ColourOf(image.Palette, index);
  const std::size_t rowBytes = image.RowBytes();
  for (int y = 0; y < image.Height; ++y) {
    const std::uint8_t* in = image.Indices.data() + static_cast<std::size_t>(y) * rowBytes;
    auto* out = reinterpret_cast<QRgb*>(into.scanLine(y));
    for (int x = 0; x < image.Width; ++x) out[x] = colours[in[x]];
  }
}

}  // namespace

void ToScreenImage(const picture::PixelImage& image, QImage& into) {
  if (!picture::IsWellFormed(image)) {
    into = QImage();
    return;
  }
  const QSize size(image.Width, image.Height);
  if (into.size() != size || into.format() != QImage::Format_RGB32) into = QImage(size, QImage::Format_RGB32);
  // Any depth other than 4 takes the one-byte-a-pixel path.
  if (image.BitsPerPixel == 4) {
    ConvertHalfBytes(image, into);
  } else {
    ConvertBytes(image, into);
  }
}

}  // namespace tilewright
