// The window's states: its start, the enable rule and UpdateSettings.
#include "window_model/window_model.h"

#include "editing/improvement_rows.h"
#include "messages/window_texts.h"
#include "window_model/design_layout.h"

namespace tilewright {

WindowModel::WindowModel(WindowView& view, std::shared_ptr<FileOpener> files)
    : view_(view), save_(std::move(files)) {
  enabled_.fill(true);
}

void WindowModel::Start() {
  HideMapTabs();
  ApplyEnableRule();
  // The combo is disabled now, so choosing Add records nothing and leaves the label as it is.
  comboChoice_ = static_cast<int>(AddOrRemove::Add);
  view_.SetComboChoice(comboChoice_);
  view_.SetText(Control::lblToFrom, ToFromText(AddOrRemove::Add));
  ShowApplyPreview();
  for (const Control control : kFocusOrder) {
    if (CanTakeFocus(control)) {
      view_.SetFocus(control);
      break;
    }
  }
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
    view_.SetText(Control::txtFile, fileText_);
    ApplyEnableRule();
  }
  HideMapTabs();
  FillLists(mapCount);
  if (mapCount > 1) AddMapTabs(mapCount);
}

void WindowModel::FillLists(std::int16_t mapCount) {
  view_.SetRows(Control::lstApply, ApplyRowTexts(mapCount));
  view_.SetRows(Control::lstImprove, ImproveRowTexts(mapCount));
}

void WindowModel::AddMapTabs(std::int16_t mapCount) {
  std::vector<std::string> captions;
  for (int map = 1; map <= mapCount; ++map) captions.push_back(MapTabCaption(map));
  // The strip's width is read in twips, the design's unit, so each tab leaves 50 twips free.
  view_.ShowMapTabs(captions, TabWidth(design::tabMaps.Width, mapCount));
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
  if (control == Control::tabMaps && mapTabs_ == 0) return false;  // hidden
  return IsEnabled(control);
}

void WindowModel::RestoreFocus(std::optional<Control> had, Control fallback) {
  if (!had) return;  // the focus was elsewhere: leave it there
  const Control target = CanTakeFocus(*had) ? *had : fallback;
  if (view_.FocusedControl() != target) view_.SetFocus(target);
}

}  // namespace tilewright
