#pragma once

#include <span>

#include "editing/map_geometry.h"
#include "picture/pixel_image.h"
#include "picture/tile_colours.h"

namespace tilewright::picture {

inline constexpr int kLargestScale = 16;

// Lays one paint a tile out as the game lays out its maps: row r of the map becomes `scale`
// rows of pixels, each of its tiles 2 x `scale` pixels wide, and every odd row is shifted right
// by half a tile, so each row has half a tile outside the map at one end. At scale 1 a map of
// W x H tiles is (2W + 1) x H pixels. Each pixel is the index of its paint, in a palette of the
// colours of every coloured paint; a MarkedCity tile is Marked with a mark of City in its
// middle, half the tile's width and height. Empty when `paints` does not hold one paint a tile
// of `shape`, or `scale` is not from 1 to kLargestScale.
PixelImage LayOut(std::span<const Paint> paints, MapShape shape, int scale);

// Makes `image`, laid out from `before` at `scale`, the picture LayOut would lay out from
// `after`, drawing anew only the tiles whose paint differs: a change of request repaints a few
// tiles, not the whole map. False, with `image` untouched, when the two do not both fit it.
bool LayOutChanges(PixelImage& image, std::span<const Paint> before, std::span<const Paint> after, MapShape shape,
                   int scale);

}  // namespace tilewright::picture
