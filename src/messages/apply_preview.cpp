/*
 * Builds the line shown before Apply, with the total of tiles that would change. When there are
 * several maps and the total is not zero, it adds one line per map under its tab's caption.
 */
#include "messages/apply_preview.h"

#include <numeric>

#include "messages/window_texts.h"

namespace tilewright {
namespace {

std::string Tiles(std::size_t count) {
  if (count == 0) return "no tile";
  return std::to_string(count) + (count == 1 ? " tile" : " tiles");
}

}  // namespace

std::string ApplyPreviewText(const std::vector<std::size_t>& changedPerMap) {
  const std::size_t total = std::accumulate(changedPerMap.begin(), changedPerMap.end(), std::size_t{0});
  std::string text = "Apply changes " + Tiles(total);
  // One map, or no change at all, needs only the total.
  if (changedPerMap.size() < 2 || total == 0) return text;
  for (std::size_t map = 0; map < changedPerMap.size(); ++map) {
    text += '\n';
    text += MapTabCaption(static_cast<int>(map) + 1);
    text += ": " + Tiles(changedPerMap[map]);
  }
  return text;
}

}  // namespace tilewright
