#include "messages/map_window_texts.h"

namespace tilewright {

std::string MapWindowTitle(int mapNumber, std::string_view fileName) {
  std::string title = "Map " + std::to_string(mapNumber) + " - ";
  title += fileName;
  return title;
}

std::string TileStatus(int x, int y, std::string_view terrain, const std::vector<std::string>& holding) {
  std::string text = "x " + std::to_string(x) + ", y " + std::to_string(y) + ": ";
  text += terrain;
  for (std::size_t i = 0; i < holding.size(); ++i) {
    text += i == 0 ? "; " : ", ";
    text += holding[i];
  }
  return text;
}

}  // namespace tilewright
