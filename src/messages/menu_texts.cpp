/*
 * Builds the menu captions. Undo and Redo share StepCaption, which adds a step's tile count and
 * its maps to the command's words. Open Recent entries escape the access-key marks in the path,
 * and About joins the version to fixed text.
 */
#include "messages/menu_texts.h"

#include "messages/request_messages.h"

namespace tilewright {
namespace {

std::string StepCaption(std::string_view command, const StepExtent& step) {
  std::string caption(command);
  caption += ": " + TilesCount(step.Tiles) + " on ";
  // Only a single map is named. Any other count, 0 included, is given as a number of maps, so
  // front() is reached only when the list holds one map.
  caption += step.Maps.size() == 1 ? "map " + std::to_string(step.Maps.front())
                                   : std::to_string(step.Maps.size()) + " maps";
  return caption;
}

}  // namespace

std::string UndoCaption(const StepExtent& step) { return StepCaption(menu_texts::Undo, step); }

std::string RedoCaption(const StepExtent& step) { return StepCaption(menu_texts::Redo, step); }

std::string RecentFileCaption(int number, std::string_view path) {
  // Only 1 to 9 can be access keys; an "&" in the path is shown as itself.
  std::string caption = number <= 9 ? "&" + std::to_string(number) : std::to_string(number);
  caption += ' ';
  // Each "&" is doubled so the menu shows it instead of taking the next letter as a key: 3 and
  // "a&b.sav" give "&3 a&&b.sav".
  for (const char c : path) {
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

std::string AboutText(std::string_view version) {
  std::string text = "Tilewright ";
  text += version;
  text +=
      "\n\nAdds tile improvements to, or removes them from, every tile of chosen kinds in Civilization II "
      "savegames and scenarios: format versions 39, 40, 44, 49 and 50 (*.sav, *.hot, *.net, *.scn, *.alt).\n\n"
      "Free software under the MIT License.";
  return text;
}

}  // namespace tilewright
