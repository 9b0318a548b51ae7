#include "cli/help_text.h"

#include <string_view>

#include "editing/row_names.h"

namespace tilewright::cli {
namespace {

// The names, wrapped to lines of at most `width` characters after `indent`.
std::string Wrapped(const std::vector<std::string>& names, std::string_view indent, std::size_t width) {
  std::string text;
  std::string line(indent);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
    if (line.size() > indent.size() && line.size() + 1 + item.size() > width) {
      text += line + '\n';
      line = indent;
    }
    if (line.size() > indent.size()) line += ' ';
    line += item;
  }
  return text + line + '\n';
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: tilewright-cli info [--json] FILE...\n"
      "       tilewright-cli edit FILE... (--add|--remove) IMPROVEMENTS --on KINDS\n"
      "                      [--map N]... [--dry-run]\n"
      "       tilewright-cli --help | --version\n"
      "\n"
      "Shows what Civilization II savegames and scenarios (versions 39, 40, 44, 49 and 50)\n"
      "hold, and adds tile improvements to, or removes them from, every tile of the kinds\n"
      "named, in the file itself, as the Apply button of Tilewright's window does.\n"
      "\n"
      "info     For each FILE: its version, its number of maps and of tiles per map, and\n"
      "         per map the tiles of each terrain and the tiles holding each improvement\n"
      "         (Farmland, Airbase and Transporter only with both of their bits).\n"
      "  --json       Print a JSON array with one object per FILE instead.\n"
      "\n"
      "edit     Change the improvements of the chosen tiles of each FILE and write it back\n"
      "         in place. A file changed by another program since it was read is not\n"
      "         written. Maps beyond the fourth are left as they are.\n"
      "  --add IMPROVEMENTS     Add these improvements ...\n"
      "  --remove IMPROVEMENTS  ... or remove them,\n"
      "  --on KINDS             on every tile that is of any of these kinds.\n"
      "  --map N      Only on map N, numbered from 1; give it again, or N,M, for more maps.\n"
      "               Without it, every map (up to the fourth).\n"
      "  --dry-run    Print how many tiles would change; write nothing.\n"
      "\n"
      "IMPROVEMENTS and KINDS are names from the lists of the window, separated by commas,\n"
      "in any case, with a hyphen for a space if you like (unit-present).\n"
      "IMPROVEMENTS (Transporter only for files of more than one map):\n";
  text += Wrapped(AllApplyRows(), "  ", 80);
  text +=
      "KINDS: a terrain, or an improvement that the tile holds:\n";
  text += Wrapped(AllImproveRows(), "  ", 80);
  text +=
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
      "     editable as asked); nothing was written to it\n"
      "  2  the command line is wrong; no FILE was touched\n"
      "  3  writing a FILE back failed\n"
      "  4  the output could not be written\n"
      "When FILEs fail in different ways, the highest of these codes is returned. Each\n"
      "problem is told on the error output, naming its FILE; the other FILEs are still\n"
      "handled.\n"
      "\n"
      "Examples:\n"
      "  tilewright-cli info world.sav\n"
      "  tilewright-cli edit *.scn --remove pollution --on pollution\n"
      "  tilewright-cli edit world.sav --add road --on grassland,plains --map 2 --dry-run\n";
  return text;
}

std::string VersionText() { return std::string("tilewright-cli ") + TILEWRIGHT_VERSION + "\n"; }

}  // namespace tilewright::cli
