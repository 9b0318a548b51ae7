/*
 * Builds a preview line giving how many tiles a change affects in all, with one further line per
 * map when there are two maps or more and at least one tile changed.
 */
#include "window/apply_preview.h"

#include <numeric>

namespace tilewright {
namespace {

QString Tiles(std::size_t count) {
  if (count == 0) return QStringLiteral("no tile");
  return QString::number(count) + (count == 1 ? QStringLiteral(" tile") : QStringLiteral(" tiles"));
}

}  // namespace

QString ApplyPreviewText(const std::vector<std::size_t>& changedPerMap) {
  const std::size_t total = std::accumulate(changedPerMap.begin(), changedPerMap.end(), std::size_t{0});
  QString text = QStringLiteral("Apply changes ") + Tiles(total);
  // A single map's line would only repeat the total.
  if (changedPerMap.size() < 2 || total == 0) return text;
  for (std::size_t map = 0; map < changedPerMap.size(); ++map) {
    text += QStringLiteral("\nMap ") + QString::number(map + 1) + QStringLiteral(": ") + Tiles(changedPerMap[map]);
  }
  return text;
}

}  // namespace tilewright
