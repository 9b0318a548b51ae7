/*
 * Supplies the window's texts that are built rather than stored as constants: the words read after
 * the Add/Remove choice, each map tab's caption, and the guide the Help button shows.
 */
#include "messages/window_texts.h"

namespace tilewright {

std::string_view ToFromText(AddOrRemove choice) {
  // Only Remove reads "from all ..."; every other value, Add among them, reads "to all ...".
  return choice == AddOrRemove::Remove ? "from all ..." : "to all ...";
}

// The number is printed as given, so a caller counting maps from 0 adds 1 first: the file's first
// map becomes the tab "Map 1".
std::string MapTabCaption(int mapNumber) { return "Map " + std::to_string(mapNumber); }

// A single string literal, which lives as long as the program, so the returned view never dangles;
// blank lines part its paragraphs.
std::string_view WindowHelpText() {
  // The guide tells the user that the list selections belong to each tab, while the Add or Remove
  // choice shown at Apply or OK holds for every map.
  return "Tilewright adds improvements to, or removes them from, every tile of chosen kinds in a "
         "Civilization II savegame or scenario (format versions 39, 40, 44, 49 and 50).\n\n"
         "Browse... (or File > Open...) opens a file. Choose Add or Remove, then select in the left list "
         "the improvements to add or remove, and in the right list the kinds of tile to change: a tile is "
         "changed when its terrain or one of its improvements is among those selected. Hold Ctrl or Shift "
         "to select several rows. A file with several maps shows one tab per map, and each map keeps its "
         "own selections in the two lists. The Add or Remove choice is different: whichever tab is "
         "selected, the choice shown when you press Apply or OK is used for every map.\n\n"
         "View > Map (Ctrl+M) shows the map of the tab selected, with the tiles Apply would change in "
         "magenta; point at a tile to read it, zoom with the mouse wheel or + and -. There a request can "
         "be limited to where it should land: drag a rectangle on the map (a click or Esc clears it), "
         "Shift+click a tile to take its landmass, and choose an owner or a river in the bar above the "
         "map. For example, Road on Grassland, dragged over one continent and limited to civilization 3, "
         "adds roads only to that civilization's grassland there.\n\n"
         "Apply carries out the requests of every map and writes the changes into the file itself, "
         "in place. Edit > Undo Apply (Ctrl+Z) writes back what the last Apply changed, and Redo Apply "
         "(Ctrl+Y) does it again, for as long as the file stays loaded. OK applies and closes "
         "Tilewright. Cancel closes it without writing anything more.";
}

}  // namespace tilewright
