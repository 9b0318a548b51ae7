#pragma once

#include <cstddef>
#include <string_view>

namespace tilewright {

// The controls of the window, by the names every face gives them. What each one is, where it
// stands and what it shows is told in one table (control_table.h).
enum class Control {
  lblFile,
  txtFile,
  cmdBrowse,
  tabMaps,
  fraImprove,
  cboAddRemove,
  lblApply,
  lblToFrom,
  lstApply,
  lstImprove,
  cmdOK,
  cmdCancel,
  cmdApply,
  cmdHelp,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::cmdHelp) + 1;

// The two lists, whose rows and selections the model sets.
enum class ListControl { lstApply, lstImprove };
// The controls whose text the model sets as it changes: the others keep their captions.
enum class TextControl { txtFile, lblToFrom };

constexpr Control ControlOf(ListControl list) {
  return list == ListControl::lstApply ? Control::lstApply : Control::lstImprove;
}
constexpr Control ControlOf(TextControl text) {
  return text == TextControl::txtFile ? Control::txtFile : Control::lblToFrom;
}

// The background a field is painted with: that of an editable field, or the button face.
enum class FieldColour { WindowBackground, ButtonFace };

// The name of a control, as its face names it too ("lstApply").
std::string_view ControlName(Control control);

}  // namespace tilewright
