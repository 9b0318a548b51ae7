#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editing/request.h"

namespace tilewright {

// The window's own words, the same in every face of it: its title, the captions of its
// controls, the sentence its frame reads, the map tabs, the open-file dialog's filters and the
// usage guide behind Help.

inline constexpr std::string_view kWindowTitle = "Tilewright";

namespace captions {
inline constexpr std::string_view lblFile = "Civilization II savegame:";
inline constexpr std::string_view cmdBrowse = "Browse...";
inline constexpr std::string_view fraImprove = "Edit tile improvements";
inline constexpr std::string_view lblApply = "...";
inline constexpr std::string_view cmdOK = "OK";
inline constexpr std::string_view cmdCancel = "Cancel";
inline constexpr std::string_view cmdApply = "Apply";
inline constexpr std::string_view cmdHelp = "Help";
}  // namespace captions

// The items of the Add/Remove drop-down list, at the index of their AddOrRemove value.
inline constexpr std::array<std::string_view, 2> kAddRemoveItems = {"Add", "Remove"};

// The text of lblToFrom, which reads on from the choice of Add or Remove.
std::string_view ToFromText(AddOrRemove choice);

// The caption of the tab of map `mapNumber`, counted from 1.
std::string MapTabCaption(int mapNumber);

// One entry of the open-file dialog's filter list.
struct FilterPair {
  std::string_view Description;
  std::string_view Patterns;  // separated by ";"
};
inline constexpr std::array<FilterPair, 4> kOpenDialogFilters = {{
    {"All files", "*.*"},
    {"All supported files", "*.alt;*.scn;*.hot;*.net;*.sav"},
    {"Civilization II savegame (*.hot,*.net,*.sav)", "*.hot;*.net;*.sav"},
    {"Civilization II scenario (*.alt,*.scn)", "*.alt;*.scn"},
}};

// A short guide to using the window, shown by the Help button.
std::string_view WindowHelpText();

}  // namespace tilewright
