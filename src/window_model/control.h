#pragma once

#include <array>
#include <string_view>

namespace tilewright {

// The controls of the window, by the names every face gives them.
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

// The name of a control, as its face names it too ("lstApply").
std::string_view ControlName(Control control);

// The caption a control is drawn with: the text of a label, a button or the frame; the empty
// text for the others, whose texts the window model sets as they change.
std::string_view CaptionOf(Control control);

// The order in which the Tab key moves the keyboard focus; a disabled or hidden control is
// passed over.
inline constexpr std::array<Control, 10> kFocusOrder = {
    Control::cmdOK,   Control::cmdCancel, Control::lstApply, Control::lstImprove, Control::cboAddRemove,
    Control::cmdApply, Control::cmdHelp,  Control::tabMaps,  Control::txtFile,    Control::cmdBrowse,
};

// The background a field is painted with: that of an editable field, or the button face.
enum class FieldColour { WindowBackground, ButtonFace };

}  // namespace tilewright
