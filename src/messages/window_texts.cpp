#include "messages/window_texts.h"

namespace tilewright {

std::string_view ToFromText(AddOrRemove choice) {
  return choice == AddOrRemove::Remove ? "from all ..." : "to all ...";
}

std::string MapTabCaption(int mapNumber) { return "Map " + std::to_string(mapNumber); }

std::string_view WindowHelpText() {
  return "Tilewright adds improvements to, or removes them from, every tile of chosen kinds in a "
         "Civilization II savegame or scenario (format versions 39, 40, 44, 49 and 50).\n\n"
         "Browse... opens a file. Choose Add or Remove, then select in the left list the improvements "
         "to add or remove, and in the right list the kinds of tile to change: a tile is changed when "
         "its terrain or one of its improvements is among those selected. Hold Ctrl or Shift to "
         "select several rows. A file with several maps shows one tab per map, and each map keeps its "
         "own selections in the two lists. The Add or Remove choice is different: whichever tab is "
         "selected, the choice shown when you press Apply or OK is used for every map.\n\n"
         "Apply carries out the requests of every map and writes the changes into the file itself, "
         "in place; there is no undo, so keep a copy of files you care about. OK does the same and "
         "closes Tilewright. Cancel closes it without writing anything more.";
}

}  // namespace tilewright
