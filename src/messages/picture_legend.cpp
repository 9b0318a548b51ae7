/*
 * Lists the legend's lines. Each terrain colour gets one line, named by the row of the same index
 * in AllImproveRows, and four fixed lines follow in a set order.
 */
#include "messages/picture_legend.h"

namespace tilewright {

std::vector<LegendLine> LegendLines(const PictureColours& colours) {
  std::vector<LegendLine> lines;
  const std::vector<std::string> kinds = AllImproveRows();
  for (std::size_t terrain = 0; terrain < colours.Terrains.size(); ++terrain) {
    lines.push_back({kinds[terrain], colours.Terrains[terrain]});
  }
  lines.push_back({"Other value (11 to 15)", colours.OtherTerrain});
  lines.push_back({"City Present", colours.City});
  lines.push_back({"A tile the request would change", colours.Marked});
  lines.push_back({"Outside the map", colours.OffMap});
  return lines;
}

}  // namespace tilewright
