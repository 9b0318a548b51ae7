#include "cli/help_text.h"

#include "messages/cli_usage.h"
#include "picture/tile_colours.h"

namespace tilewright::cli {
namespace {

LegendColour LegendColourOf(picture::Paint paint) {
  const picture::Rgb colour = picture::ColourOf(paint);
  return {colour.R, colour.G, colour.B};
}

PictureColours ColoursOfThePictures() {
  PictureColours colours;
  for (std::size_t terrain = 0; terrain < colours.Terrains.size(); ++terrain) {
    colours.Terrains[terrain] = LegendColourOf(picture::TerrainPaint(static_cast<std::uint8_t>(terrain)));
  }
  colours.OtherTerrain = LegendColourOf(picture::Paint::OtherTerrain);
  colours.City = LegendColourOf(picture::Paint::City);
  colours.Marked = LegendColourOf(picture::Paint::Marked);
  colours.OffMap = LegendColourOf(picture::Paint::OffMap);
  return colours;
}

}  // namespace

std::string HelpText() { return CliHelpText(ColoursOfThePictures()); }

std::string VersionText() { return CliVersionText(TILEWRIGHT_VERSION); }

}  // namespace tilewright::cli
