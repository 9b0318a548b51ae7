#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window_model/control.h"
#include "window_model/design_layout.h"

namespace tilewright {

// What kind of control a face builds for a row.
enum class ControlKind {
  Label,
  CentredLabel,
  PathBox,   // one line of text that the user cannot type into
  Button,
  TabStrip,  // fixed-width tabs, hidden until a file of several maps is shown
  Frame,     // a titled group box around the controls in it
  DropDown,  // a list to pick from, not to type into
  List,      // rows with extended multiple selection
};

// What a control must be large enough to show whole, whatever it happens to show at the moment.
enum class TextsToFit {
  Caption,
  OneLine,         // a line of text of any length: it scrolls
  Items,           // a drop-down list's items
  ToFromTexts,     // both texts the label reads on from Add or Remove
  ApplyRows,       // the rows lstApply holds at most
  ImproveRows,     // the rows lstImprove holds at most
  MapTabCaptions,  // one tab of the most maps the window shows
};

inline constexpr int kNoFocus = -1;

// One control of the window, as the design gives it.
struct ControlRow {
  Control Id;
  std::string_view Name;
  ControlKind Kind;
  std::string_view Caption;  // empty where the model sets the text
  std::span<const std::string_view> Items;  // a drop-down list's, in order
  DesignRect Design;         // twips; a control in the frame from the frame's top-left corner
  bool InFrame;
  int FocusPlace;  // its place in the order the Tab key moves the focus, or kNoFocus
  TextsToFit Fits;
};

// Every control, in the order of Control.
std::span<const ControlRow> ControlRows();
const ControlRow& RowOf(Control control);

// The controls the Tab key moves the focus through, in that order; a disabled or hidden control
// is passed over.
std::vector<Control> FocusOrder();

// The texts a control must show whole, and the room the design gives them: the control's own
// rectangle, except for a map tab (one tab of the most maps) and the frame's title (above the
// first control in the frame).
std::vector<std::string> TextsToFitIn(Control control);
DesignRect RoomFor(Control control);

// What a face measures with its own fonts and styles: the pixels `control` needs to show each of
// `texts` whole. A side of 0 needs no room.
class ControlMeasure {
 public:
  virtual ~ControlMeasure() = default;
  virtual PixelSize Needed(Control control, const std::vector<std::string>& texts) const = 0;
};

// The smallest scale of the design, at least `least`, at which every control shows its texts.
double MeasuredDesignScale(const ControlMeasure& measure, double least = 1.0);

// Where a control stands at `scale`, in pixels: in its parent (the frame for a control in it, a
// face that nests it there), or in the window's client area.
PixelRect PlacedInParent(Control control, double scale);
PixelRect PlacedInClient(Control control, double scale);

}  // namespace tilewright
