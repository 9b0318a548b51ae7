#include "picture/tile_colours.h"

#include "editing/improvement_rows.h"

namespace tilewright::picture {
namespace {

// The terrains in colours a player of the game knows them by; cities and the request's tiles in
// colours that no terrain comes near, so that they stand out wherever they lie.
constexpr std::array<Rgb, kColouredPaints> kColours = {{
    {227, 207, 141},  // Desert: sand
    {191, 174, 76},   // Plains: ripe wheat
    {104, 171, 61},   // Grassland: green
    {29, 99, 40},     // Forest: dark green
    {158, 118, 72},   // Hills: brown
    {118, 106, 98},   // Mountains: grey rock
    {166, 178, 160},  // Tundra: grey-green
    {246, 248, 252},  // Glacier: white
    {84, 117, 98},    // Swamp: murky green
    {36, 145, 105},   // Jungle: blue-green
    {33, 72, 158},    // Ocean: blue
    {64, 64, 64},     // a value that names no terrain: dark grey
    {224, 32, 32},    // City: red
    {255, 0, 255},    // the request's tiles: magenta
    {0, 0, 0},        // outside the map: black, as the game shows it
}};

}  // namespace

Rgb ColourOf(Paint paint) {
  return kColours[static_cast<std::size_t>(paint == Paint::MarkedCity ? Paint::Marked : paint)];
}

Paint TerrainPaint(std::uint8_t terrain) {
  return terrain < kTerrainRows ? static_cast<Paint>(terrain) : Paint::OtherTerrain;
}

PictureColours ColoursOfThePictures() {
  const auto colour = [](Paint paint) {
    const Rgb rgb = ColourOf(paint);
    return LegendColour{rgb.R, rgb.G, rgb.B};
  };
  PictureColours colours;
  for (std::size_t terrain = 0; terrain < colours.Terrains.size(); ++terrain) {
    colours.Terrains[terrain] = colour(TerrainPaint(static_cast<std::uint8_t>(terrain)));
  }
  colours.OtherTerrain = colour(Paint::OtherTerrain);
  colours.City = colour(Paint::City);
  colours.Marked = colour(Paint::Marked);
  colours.OffMap = colour(Paint::OffMap);
  return colours;
}

}  // namespace tilewright::picture
