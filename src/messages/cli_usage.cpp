/*
 * Builds all that tilewright-cli prints about its own command line: the help, the version line,
 * the pointer to the help, and one message for each kind of bad command line. The help joins fixed
 * paragraphs with the names of the window's two lists, wrapped by Wrapped, and with the picture
 * colours, laid out by LegendText. The problem messages put option names in plain single quotes
 * and pass anything typed through ShellQuoted. None of the problem texts ends in a newline.
 */
#include "messages/cli_usage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "messages/display_name.h"

namespace tilewright {
namespace {

// The names, wrapped to lines of at most `width` characters after `indent`.
std::string Wrapped(const std::vector<std::string>& names, std::string_view indent, std::size_t width) {
  // `text` holds only finished lines. `line` is the one being filled, and it always starts with
  // the indent.
  std::string text;
  std::string line(indent);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Every name but the last carries its comma, so a comma never starts a line.
    const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
    // A line is broken only when it already holds an item, so a name longer than `width` still
    // gets a line of its own rather than leaving an empty one. With indent 2 and width 80, a line
    // of 75 characters and the item Road, (5 characters) gives 75 + 1 + 5 = 81, so the line is
    // ended first.
    if (line.size() > indent.size() && line.size() + 1 + item.size() > width) {
      text += line + '\n';
      line = indent;
    }
    // A space goes only between items, never straight after the indent.
    if (line.size() > indent.size()) line += ' ';
    line += item;
  }
  // The last line is always added, so with no names the result is the indent alone and a newline.
  return text + line + '\n';
}

// Items are separated by a comma and a space; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += ", ";
    joined += text;
  }
  return joined;
}

// One line a colour: what it shows, and its red, green and blue values, in decimal and as the
// hexadecimal that picture editors take.
std::string LegendText(const PictureColours& colours, std::string_view indent) {
  const std::vector<LegendLine> lines = LegendLines(colours);

  // The longest description sets where the numbers start, so the values of every line fall in one
  // column.
  std::size_t width = 0;
  for (const LegendLine& line : lines) width = std::max(width, line.Shows.size());
  std::string text;
  for (const LegendLine& line : lines) {
    const LegendColour& c = line.Colour;
    char values[40];
    // Each value is printed three characters wide, then all three again as two hex digits each.
    // For example, red 255, green 0, blue 128 gives 255   0 128  #FF0080, which is 20 characters
    // for values from 0 to 255.
    std::snprintf(values, sizeof values, "%3d %3d %3d  #%02X%02X%02X", c.R, c.G, c.B, c.R, c.G, c.B);
    std::string row(indent);
    row += line.Shows;
    // Pads with spaces to the longest description plus two. No description is longer than `width`,
    // so nothing is cut.
    row.resize(indent.size() + width + 2, ' ');
    text += row + values + '\n';
  }
  return text;
}

}  // namespace

// Only the paragraphs are fixed. The names of the lists and the colours are read when this is
// called, from AllApplyRows, AllImproveRows and `colours`.
std::string CliHelpText(const PictureColours& colours) {
  std::string text =
      "Usage: tilewright-cli info [--json] FILE...\n"
      "       tilewright-cli edit FILE... (--add|--remove) IMPROVEMENTS --on KINDS\n"
      "                      [LIMITS] [--map N]... [--dry-run]\n"
      "       tilewright-cli picture FILE [--map N|all] [-o OUT.png] [--scale K] [--cities]\n"
      "                      [(--add|--remove) IMPROVEMENTS --on KINDS [LIMITS]]\n"
      "       tilewright-cli -h | --help | --version\n"
      "\n"
      "Shows what Civilization II savegames and scenarios (versions 39, 40, 44, 49 and 50)\n"
      "hold, and adds tile improvements to, or removes them from, every tile of the kinds\n"
      "named, in the file itself, as the Apply button of Tilewright's window does; draws\n"
      "their maps, and where such a change would land.\n"
      "\n"
      "info     For each FILE: its version, its number of maps and of tiles per map, and\n"
      "         per map the tiles of each terrain, the tiles holding each improvement\n"
      "         (Farmland, Airbase and Transporter only with both of their bits), the\n"
      "         tiles each civilization owns, and each landmass: its number, its tiles,\n"
      "         land or water (water when every tile of it is Ocean, land when none\n"
      "         is), and its tiles of each terrain.\n"
      "  --json       Print a JSON array with one object per FILE instead.\n"
      "\n"
      "edit     Change the improvements of the chosen tiles of each FILE and write it back\n"
      "         in place. A file changed by another program since it was read is not\n"
      "         written. Maps beyond the fourth are left as they are.\n"
      "  --add IMPROVEMENTS     Add these improvements ...\n"
      "  --remove IMPROVEMENTS  ... or remove them,\n"
      "  --on KINDS             on every tile that is of any of these kinds\n"
      "                         and within the LIMITS given.\n"
      "  --map N      Only on map N, numbered from 1; give it again, or N,M, for more maps.\n"
      "               Without it, every map (up to the fourth).\n"
      "  --dry-run    Print how many tiles would change; write nothing.\n"
      "\n"
      "picture  Draw a map of FILE as a PNG picture, each tile in its terrain's colour,\n"
      "         laid out as the game lays out its maps: every other row shifted by half\n"
      "         a tile. Writes FILE's name without its extension, then -mapN.png, in the\n"
      "         current folder, and says where. FILE is only read, never written.\n"
      "  --map N      Draw map N, numbered from 1 (N,M for more), or every map with\n"
      "               '--map all'; one picture a map. Without it, map 1.\n"
      "  -o OUT.png   Write the picture to OUT.png instead; of several maps, or of\n"
      "               '--map all' even when FILE holds one map, to OUT-mapN.png.\n"
      "  --scale K    Draw each tile 2K pixels wide and K high, K from 1 to 16 (default 4).\n"
      "  --cities     Show the tiles holding City Present.\n"
      "  --add, --remove, --on, LIMITS  A request as for edit: mark the tiles that it\n"
      "               would change (the tiles edit --dry-run counts). Nothing is changed.\n"
      "\n"
      "LIMITS narrow a request to where it should land. Every limit given must hold,\n"
      "together with one of the KINDS; without any, every tile of the KINDS is changed.\n"
      "  --area X0,Y0,X1,Y1  Only tiles from X0 to X1 and from Y0 to Y1, both corners\n"
      "               included, in the game's coordinates: x from 0 to twice the map's\n"
      "               width - 1, y from 0 to its height - 1. X0 greater than X1 crosses\n"
      "               the map's left and right edge; Y0 may not be greater than Y1.\n"
      "  --owner N    Only tiles owned by civilization N, 0 to 7, or by no one: 'none'.\n"
      "  --landmass N Only tiles of landmass N, 0 to 255.\n"
      "  --river      Only tiles with a river;\n"
      "  --no-river   only tiles without one.\n"
      "--owner and --landmass take N,M for more, or again; a tile of any of them is in.\n"
      "info tells the owners and the landmasses of each map.\n"
      "\n"
      "IMPROVEMENTS and KINDS are names from the lists of the window, separated by commas,\n"
      "in any case, with a hyphen for a space if you like (unit-present).\n"
      "IMPROVEMENTS (Transporter only for files of more than one map):\n";
  // The improvement names come first, then the kinds. Each list is wrapped to 80 columns under a
  // two-space indent, with the last name bare.
  text += Wrapped(AllApplyRows(), "  ", 80);
  text += "KINDS: a terrain, or an improvement that the tile holds:\n";
  text += Wrapped(AllImproveRows(), "  ", 80);
  text += "\nThe colours of a picture (red, green, blue):\n";
  // The given colours, one line each, with their values lined up.
  text += LegendText(colours, "  ");
  // The closing paragraphs tell how --cities overlays marks, how FILE names are printed, the exit
  // codes and some examples.
  text +=
      "With --cities, a tile the request would change that holds City Present shows\n"
      "both: the request's colour with, in its middle, a mark in the colour of City\n"
      "Present, half the tile's width and height (at --scale 1, its left pixel).\n"
      "\n"
      "FILE names are printed as given, except a name that holds a control character or\n"
      "bytes that are not UTF-8, begins with ' or ends with a period: it is quoted as a\n"
      "POSIX shell reads it back, such as 'nl'$'\\n''x.sav'. In --json, a name that is\n"
      "not UTF-8 is an array of its bytes (numbers from 0 to 255) instead of a string.\n"
      "On Windows, * and ? in the last part of a FILE stand for any characters and any\n"
      "one character of the names in its folder, in either case, leaving out hidden\n"
      "files, as shells do elsewhere; a pattern that matches no file is refused.\n"
      "\n"
      "Exit status:\n"
      "  0  every FILE was handled\n"
      "  1  a FILE was refused (not a save file this program reads, not found, or not\n"
      "     editable or drawable as asked); nothing was written to it\n"
      "  2  the command line is wrong; no FILE was touched\n"
      "  3  writing a FILE back failed\n"
      "  4  the output (printed, or a picture) could not be written\n"
      "When FILEs fail in different ways, the highest of these codes is returned. Each\n"
      "problem is told on the error output, naming its FILE; the other FILEs are still\n"
      "handled.\n"
      "\n"
      "Examples:\n"
      "  tilewright-cli info world.sav\n"
      "  tilewright-cli edit *.scn --remove pollution --on pollution\n"
      "  tilewright-cli edit world.sav --add road --on grassland,plains --map 2 --dry-run\n"
      "  tilewright-cli picture world.sav --map 2 --add road --on grassland,plains\n"
      "  tilewright-cli edit world.sav --add railroad --on grassland,plains --owner 3\n"
      "  tilewright-cli picture world.sav --add road --on hills --area 90,0,9,29 --river\n";
  return text;
}

// Unlike the problem texts, this ends in a newline, as --version prints it whole.
std::string CliVersionText(std::string_view version) {
  return std::string(kCliProgramName) + " " + std::string(version) + "\n";
}

// The program name comes from kCliProgramName, the same as in the version line.
std::string CliHelpPointer() { return "Try '" + std::string(kCliProgramName) + " --help'."; }

std::string NoCommandProblem() { return "no command given: 'info', 'edit' or 'picture'"; }

// The typed word goes through ShellQuoted, as all typed text does, followed by the three commands
// there are.
std::string UnknownCommandProblem(std::string_view typed) {
  return "unknown command " + ShellQuoted(typed) + ": 'info', 'edit' or 'picture'";
}

std::string NoFileProblem() { return "no FILE given"; }

// Used when 'picture' is given more than one FILE.
std::string OneFileToDrawProblem() { return "'picture' draws one FILE at a time"; }

// For --add with --remove this gives '--add' and '--remove' cannot be given together.
std::string NotTogetherProblem(std::string_view one, std::string_view other) {
  return "'" + std::string(one) + "' and '" + std::string(other) + "' cannot be given together";
}

// The option names are passed in, so the message names the options as the program's table spells
// them.
std::string NoChangeProblem(std::string_view add, std::string_view remove) {
  return "say what to do: '" + std::string(add) + " IMPROVEMENTS' or '" + std::string(remove) + " IMPROVEMENTS'";
}

std::string NoKindsProblem(std::string_view on) { return "say on which tiles: '" + std::string(on) + " KINDS'"; }

// Every name of AllApplyRows follows the typed one, joined by Joined on one line rather than
// wrapped, so the message grows with the list.
std::string UnknownImprovementProblem(std::string_view typed) {
  return "unknown improvement " + ShellQuoted(typed) + "; the improvements are: " + Joined(AllApplyRows());
}

// The same for kinds: every name of AllImproveRows, on one line.
std::string UnknownKindProblem(std::string_view typed) {
  return "unknown kind of tile " + ShellQuoted(typed) + "; the kinds are: " + Joined(AllImproveRows());
}

// With option --on and item name this gives '--on' has an empty name in its list.
std::string EmptyItemProblem(std::string_view option, std::string_view item) {
  return "'" + std::string(option) + "' has an empty " + std::string(item) + " in its list";
}

// With orAll set, 'all' is added to the allowed values. Option --map with orAll gives '--map'
// takes map numbers from 1 or 'all', not, followed by the typed text quoted.
std::string MapNumberProblem(std::string_view option, std::string_view typed, bool orAll) {
  return "'" + std::string(option) + "' takes map numbers from 1" + (orAll ? " or 'all'" : "") + ", not " +
         ShellQuoted(typed);
}

// For 'all' mixed with numbers in the same option.
std::string AllWithNumbersProblem(std::string_view option) {
  return "'" + std::string(option) + " all' cannot be given with map numbers";
}

// Gives the form the value must take; Y0 greater than Y1 has its own message below.
std::string AreaProblem(std::string_view option, std::string_view typed) {
  return "'" + std::string(option) + "' takes X0,Y0,X1,Y1, four whole numbers from 0, not " + ShellQuoted(typed);
}

// Says why the rows may not wrap while the columns may: X0 greater than X1 crosses the map's left
// and right edge.
std::string AreaRowsProblem(std::string_view option, std::string_view typed) {
  return "'" + std::string(option) + "' takes Y0 no greater than Y1 (an area crosses only the map's left and " +
         "right edge), not " + ShellQuoted(typed);
}

// A request has one area, so a second --area is refused.
std::string AreaTwiceProblem(std::string_view option) {
  return "'" + std::string(option) + "' can be given only once: a request has one area";
}

// With largest 7 this gives '--owner' takes civilizations from 0 to 7 or 'none', not, followed by
// the typed text quoted.
std::string OwnerProblem(std::string_view option, std::string_view typed, int largest) {
  return "'" + std::string(option) + "' takes civilizations from 0 to " + std::to_string(largest) +
         " or 'none', not " + ShellQuoted(typed);
}

// With largest 255 this names the range 0 to 255, with no 'none'.
std::string LandmassProblem(std::string_view option, std::string_view typed, int largest) {
  return "'" + std::string(option) + "' takes landmass numbers from 0 to " + std::to_string(largest) + ", not " +
         ShellQuoted(typed);
}

// With largest 16, as the help gives for --scale, the range named is 1 to 16.
std::string ScaleProblem(std::string_view option, std::string_view typed, int largest) {
  return "'" + std::string(option) + "' takes a whole number from 1 to " + std::to_string(largest) + ", not " +
         ShellQuoted(typed);
}

}  // namespace tilewright
