// The window's states: its start, the enable rule, UpdateSettings and where the focus goes.
#include "window_model/window_model.h"

#include <utility>

#include "editing/improvement_rows.h"
#include "messages/window_texts.h"
#include "window_model/control_table.h"

namespace tilewright {

WindowModel::WindowModel(WindowView& view, MapWindowView& mapView, ModelServices services)
    : view_(view),
      save_(std::move(services.Files)),
      recent_(std::move(services.RecentFiles)),
      map_(mapView, *this),
      version_(std::move(services.Version)) {
  enabled_.fill(true);
}

void WindowModel::Start() {
  // The path box keeps the button face for good.
  view_.SetFieldColour(Control::txtFile, FieldColour::ButtonFace);
  HideMapTabs();
  ApplyEnableRule();
  // The combo is disabled now, so choosing Add records nothing and leaves the label as it is.
  comboChoice_ = static_cast<int>(AddOrRemove::Add);
  view_.SetComboChoice(comboChoice_);
  view_.SetText(TextControl::lblToFrom, ToFromText(AddOrRemove::Add));
  ShowWhatApplyWouldDo();
  ShowMenuCommands();
  if (const std::optional<Control> first = FirstThatCanTakeFocus()) GiveFocus(*first);
}

void WindowModel::OnShown() {
  if (loadWhenShown_.empty()) return;
  LoadCommand(std::exchange(loadWhenShown_, {}));
}

void WindowModel::ApplyEnableRule() {
  const bool fileShown = !fileText_.empty();
  const FieldColour colour = fileShown ? FieldColour::WindowBackground : FieldColour::ButtonFace;
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove}) {
    SetEnabled(control, fileShown);
    view_.SetFieldColour(control, colour);
  }
  SetEnabled(Control::cmdOK, fileShown);
  SetEnabled(Control::cmdApply, fileShown);
}

void WindowModel::UpdateSettings(const std::string& file, std::int16_t mapCount) {
  if (file != fileText_) {
    fileText_ = file;
    view_.SetText(TextControl::txtFile, fileText_);
    ApplyEnableRule();
  }
  HideMapTabs();
  FillLists(mapCount);
  if (mapCount > 1) AddMapTabs(mapCount);
}

void WindowModel::FillLists(std::int16_t mapCount) {
  view_.SetRows(ListControl::lstApply, ApplyRowTexts(mapCount));
  view_.SetRows(ListControl::lstImprove, ImproveRowTexts(mapCount));
}

void WindowModel::AddMapTabs(std::int16_t mapCount) {
  std::vector<std::string> captions;
  for (int map = 1; map <= mapCount; ++map) captions.push_back(MapTabCaption(map));
  // The strip's width is read in twips, the design's unit, so each tab leaves 50 twips free.
  view_.ShowMapTabs(captions, TabWidth(RowOf(Control::tabMaps).Design.Width, mapCount));
  mapTabs_ = mapCount;
  selectedTab_ = 0;
}

void WindowModel::HideMapTabs() {
  view_.ShowMapTabs({}, 0);
  mapTabs_ = 0;
  selectedTab_ = 0;
}

void WindowModel::SetEnabled(Control control, bool enabled) {
  enabled_[static_cast<std::size_t>(control)] = enabled;
  view_.SetEnabled(control, enabled);
}

bool WindowModel::CanTakeFocus(Control control) const {
  if (RowOf(control).FocusPlace == kNoFocus) return false;
  if (control == Control::tabMaps && mapTabs_ == 0) return false;  // hidden
  return IsEnabled(control);
}

std::optional<Control> WindowModel::FirstThatCanTakeFocus() const {
  for (const Control control : FocusOrder()) {
    if (CanTakeFocus(control)) return control;
  }
  return std::nullopt;
}

void WindowModel::GiveFocus(Control control) {
  focus_ = control;
  if (view_.FocusedControl() != control) view_.SetFocus(control);
}

void WindowModel::RestoreFocus(std::optional<Control> had, Control fallback) {
  if (!had) return;  // the focus is outside the window: OnActivated settles it on the way back
  GiveFocus(CanTakeFocus(*had) ? *had : fallback);
}

void WindowModel::OnDeactivated() {
  if (const std::optional<Control> focus = view_.FocusedControl()) focus_ = focus;
}

void WindowModel::OnActivated() {
  const std::optional<Control> target = focus_ && CanTakeFocus(*focus_) ? focus_ : FirstThatCanTakeFocus();
  if (target) GiveFocus(*target);
}

}  // namespace tilewright
