#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tilewright {

// The words of the window's menus. An "&" marks the access key of the letter after it.
namespace menu_texts {
inline constexpr std::string_view FileMenu = "&File";
inline constexpr std::string_view EditMenu = "&Edit";
inline constexpr std::string_view ViewMenu = "&View";
inline constexpr std::string_view HelpMenu = "&Help";

inline constexpr std::string_view Open = "&Open...";
inline constexpr std::string_view OpenRecent = "Open &Recent";
inline constexpr std::string_view Exit = "E&xit";
inline constexpr std::string_view Undo = "&Undo Apply";
inline constexpr std::string_view Redo = "&Redo Apply";
inline constexpr std::string_view Map = "&Map";
inline constexpr std::string_view Help = "&Help";
inline constexpr std::string_view About = "&About Tilewright";
}  // namespace menu_texts

// How many tiles a step of Apply changed on each map it changed, numbered from 1.
struct StepExtent {
  std::size_t Tiles = 0;
  std::vector<int> Maps;
};

// "&Undo Apply: 818 tiles on map 1", "&Redo Apply: 1204 tiles on 3 maps".
std::string UndoCaption(const StepExtent& step);
std::string RedoCaption(const StepExtent& step);

// An entry of Open Recent: its number as its access key, then the file's path ("&1 /saves/a.sav").
std::string RecentFileCaption(int number, std::string_view path);

// What About Tilewright tells: the version, the licence and the formats it opens.
std::string AboutText(std::string_view version);

}  // namespace tilewright
