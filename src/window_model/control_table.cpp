/*
 * Holds the window's design as one constant table, one row per Control, and derives from it what a
 * face needs: the Tab order, the texts each control must show whole, the room given to them, one
 * scale at which all fit, and pixel positions. Compile-time checks keep the rows in Control order,
 * which lets RowOf index the table directly. They also keep the frame ahead of the controls in it,
 * matching the order in which a face builds the controls. A face measures through ControlMeasure,
 * MeasuredDesignScale turns the results into a scale, and PlacedInParent or PlacedInClient place
 * each control at it.
 */
#include "window_model/control_table.h"

#include <algorithm>
#include <array>

#include "editing/improvement_rows.h"
#include "editing/request.h"
#include "messages/window_texts.h"

namespace tilewright {
namespace {

using enum ControlKind;
using enum TextsToFit;

// The window's design: each control's kind, caption, place in twips and place in the Tab order.
constexpr std::array<ControlRow, kControlCount> kControls = {{
    {Control::lblFile, "lblFile", Label, captions::lblFile, {}, {120, 120, 2415, 255}, false, kNoFocus, Caption},
    {Control::txtFile, "txtFile", PathBox, {}, {}, {120, 360, 3495, 315}, false, 8, OneLine},
    {Control::cmdBrowse, "cmdBrowse", Button, captions::cmdBrowse, {}, {3720, 330, 1095, 375}, false, 9, Caption},
    {Control::tabMaps, "tabMaps", TabStrip, {}, {}, {120, 840, 4695, 375}, false, 7, MapTabCaptions},
    {Control::fraImprove, "fraImprove", Frame, captions::fraImprove, {}, {120, 1200, 4695, 3495}, false, kNoFocus,
     Caption},
    {Control::cboAddRemove, "cboAddRemove", DropDown, {}, kAddRemoveItems, {240, 360, 1095, 315}, true, 4, Items},
    {Control::lblApply, "lblApply", CentredLabel, captions::lblApply, {}, {1320, 420, 255, 255}, true, kNoFocus,
     Caption},
    {Control::lblToFrom, "lblToFrom", Label, {}, {}, {2640, 420, 1215, 255}, true, kNoFocus, ToFromTexts},
    {Control::lstApply, "lstApply", List, {}, {}, {240, 840, 1695, 2400}, true, 2, ApplyRows},
    {Control::lstImprove, "lstImprove", List, {}, {}, {2640, 840, 1695, 2400}, true, 3, ImproveRows},
    {Control::cmdOK, "cmdOK", Button, captions::cmdOK, {}, {120, 4920, 1095, 375}, false, 0, Caption},
    {Control::cmdCancel, "cmdCancel", Button, captions::cmdCancel, {}, {1320, 4920, 1095, 375}, false, 1, Caption},
    {Control::cmdApply, "cmdApply", Button, captions::cmdApply, {}, {2520, 4920, 1095, 375}, false, 5, Caption},
    {Control::cmdHelp, "cmdHelp", Button, captions::cmdHelp, {}, {3720, 4920, 1095, 375}, false, 6, Caption},
}};

// Row i must hold the Control whose value is i, or compilation fails.
constexpr bool InTheOrderOfControl() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].Id != static_cast<Control>(i)) return false;
  }
  return true;
}
static_assert(InTheOrderOfControl(), "one row per control, in the order of Control");

// A face builds the controls in the order of the table, so the frame comes before what it holds.
constexpr bool FrameFirst() {
  bool frameSeen = false;
  for (const ControlRow& row : kControls) {
    if (row.Kind == Frame) frameSeen = true;
    // A row in the frame that comes before any Frame row fails the check.
    if (row.InFrame && !frameSeen) return false;
  }
  return true;
}
static_assert(FrameFirst(), "the frame stands before the controls in it");

// Copies any range of string-like items into owned strings.
std::vector<std::string> Texts(auto&& texts) { return {std::begin(texts), std::end(texts)}; }

}  // namespace

std::span<const ControlRow> ControlRows() { return kControls; }

const ControlRow& RowOf(Control control) { return kControls[static_cast<std::size_t>(control)]; }

std::string_view ControlName(Control control) { return RowOf(control).Name; }

// Rows with kNoFocus are left out, and the rest are sorted by FocusPlace: cmdOK (0), cmdCancel
// (1), lstApply (2), lstImprove (3) and so on, up to cmdBrowse (9).
std::vector<Control> FocusOrder() {
  std::vector<const ControlRow*> focusable;
  for (const ControlRow& row : kControls) {
    if (row.FocusPlace != kNoFocus) focusable.push_back(&row);
  }
  std::sort(focusable.begin(), focusable.end(),
            [](const ControlRow* a, const ControlRow* b) { return a->FocusPlace < b->FocusPlace; });
  std::vector<Control> order;
  for (const ControlRow* row : focusable) order.push_back(row->Id);
  return order;
}

std::vector<std::string> TextsToFitIn(Control control) {
  const ControlRow& row = RowOf(control);
  switch (row.Fits) {
    case Caption: return {std::string(row.Caption)};
    // A one-line box scrolls, so no text decides its size.
    case OneLine: return {};
    case Items: return Texts(row.Items);
    case ToFromTexts: return {std::string(ToFromText(AddOrRemove::Add)), std::string(ToFromText(AddOrRemove::Remove))};
    // Sized for the most maps, so the rows fit whichever file is loaded.
    case ApplyRows: return ApplyRowTexts(kMostMaps);
    case ImproveRows: return ImproveRowTexts(kMostMaps);
    case MapTabCaptions: {
      std::vector<std::string> captions;
      for (int map = 1; map <= kMostMaps; ++map) captions.push_back(MapTabCaption(map));
      return captions;
    }
  }
  return {};
}

// For a tab strip, the room is one tab at the most maps. With the design's 4695 twips over 4 maps,
// 4695/4 = 1173.75, less 50 gives 1123.75, and that rounds to a width of 1124. For the frame, the
// height is cboAddRemove's top, 360 twips, so the title must fit above the frame's first control.
DesignRect RoomFor(Control control) {
  const DesignRect design = RowOf(control).Design;
  switch (RowOf(control).Kind) {
    // Tabs are narrowest with the most maps.
    case TabStrip: return {design.Left, design.Top, TabWidth(design.Width, kMostMaps), design.Height};
    // The frame's title stands above its first control.
    case Frame: return {design.Left, design.Top, design.Width, RowOf(Control::cboAddRemove).Design.Top};
    default: return design;
  }
}

// Each control adds its measured need against its room; DesignScale keeps the largest width or
// height ratio, never below least.
double MeasuredDesignScale(const ControlMeasure& measure, double least) {
  std::vector<DesignFit> fits;
  for (const ControlRow& row : kControls) {
    const DesignRect room = RoomFor(row.Id);
    fits.push_back({measure.Needed(row.Id, TextsToFitIn(row.Id)), room.Width, room.Height});
  }
  return DesignScale(fits, least);
}

PixelRect PlacedInParent(Control control, double scale) { return ToPixels(RowOf(control).Design, scale); }

// A control in the frame has design coordinates from the frame's corner, so the frame's pixel
// offset is added. Both are rounded on their own before the sum.
PixelRect PlacedInClient(Control control, double scale) {
  PixelRect rect = PlacedInParent(control, scale);
  if (RowOf(control).InFrame) {
    const PixelRect frame = PlacedInParent(Control::fraImprove, scale);
    rect.Left += frame.Left;
    rect.Top += frame.Top;
  }
  return rect;
}

}  // namespace tilewright
