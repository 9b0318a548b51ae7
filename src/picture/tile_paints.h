#pragma once

#include <cstddef>
#include <vector>

#include "editing/tile_filter.h"
#include "picture/tile_colours.h"
#include "savefile/map_data.h"

namespace tilewright::picture {

// What a picture shows over the terrain. The request's tiles lie over the cities, as they are
// what the user is about to change; a city among them keeps a mark of its own (MarkedCity).
struct Layers {
  bool Cities = false;
  const ImprovementsChange* Request = nullptr;  // when set, its tiles are marked
};

struct TilePaints {
  std::vector<Paint> Paints;  // one a tile, tile 0 first
  std::size_t Marked = 0;     // tiles the request would change
};

TilePaints PaintTiles(const ConstMapTiles& tiles, const Layers& layers);

}  // namespace tilewright::picture
