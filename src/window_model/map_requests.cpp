// The per-map requests: every change to the combo or a list is stored at once in the record of
// the current map, and selecting a map's tab puts that map's record back into the controls.
#include "editing/apply.h"
#include "editing/index_list.h"
#include "messages/apply_preview.h"
#include "messages/file_name.h"
#include "messages/window_texts.h"
#include "window_model/window_model.h"

namespace tilewright {

int WindowModel::CurrentMapNumber() const { return mapTabs_ > 0 ? selectedTab_ + 1 : 1; }

void WindowModel::OnAddRemoveChanged(int index) {
  // Disabled, the combo is being changed by the program, never by the user.
  if (!IsEnabled(Control::cboAddRemove)) return;
  if (index != static_cast<int>(AddOrRemove::Add) && index != static_cast<int>(AddOrRemove::Remove)) return;
  comboChoice_ = index;
  const auto choice = static_cast<AddOrRemove>(index);
  view_.SetText(TextControl::lblToFrom, ToFromText(choice));
  settings_.Record(CurrentMapNumber()).AddRemove = choice;
  ShowWhatApplyWouldDo();
}

void WindowModel::OnListSelectionChanged(ListControl list, const std::vector<int>& selectedRows) {
  if (!IsEnabled(ControlOf(list))) return;
  std::vector<bool> selected;
  for (const int row : selectedRows) {
    if (row < 0) continue;
    if (static_cast<std::size_t>(row) >= selected.size()) selected.resize(static_cast<std::size_t>(row) + 1);
    selected[static_cast<std::size_t>(row)] = true;
  }
  std::string indexList =
      BuildIndexList(static_cast<int>(selected.size()), [&](int row) { return selected[static_cast<std::size_t>(row)]; });
  MapSettings& record = settings_.Record(CurrentMapNumber());
  (list == ListControl::lstApply ? record.ApplyList : record.ImproveList) = std::move(indexList);
  ShowWhatApplyWouldDo();
}

void WindowModel::OnTabChanged(int index) {
  if (index < 0 || index >= mapTabs_) return;
  selectedTab_ = index;
  const MapSettings& record = settings_.Record(CurrentMapNumber());
  // Putting the record back is no user's change: the view raises no event for it, so no
  // record changes. The label keeps its text.
  comboChoice_ = static_cast<int>(record.AddRemove);
  view_.SetComboChoice(comboChoice_);
  view_.SetSelectedRows(ListControl::lstApply, ReadIndexList(record.ApplyList));
  view_.SetSelectedRows(ListControl::lstImprove, ReadIndexList(record.ImproveList));
  // The restored record may bring another choice of Add or Remove, which serves every map.
  ShowWhatApplyWouldDo();
}

void WindowModel::OnLimitsChosen(const TileLimits& limits) {
  if (!save_.IsHeld()) return;
  settings_.Record(CurrentMapNumber()).Where = limits;
  ShowWhatApplyWouldDo();
}

void WindowModel::ShowWhatApplyWouldDo() {
  const auto choice = static_cast<AddOrRemove>(comboChoice_);
  std::vector<std::size_t> changed;
  MapWindowContent shown;
  shown.LoadNumber = loads_;
  if (save_.IsHeld()) {
    const std::vector<Request> requests = settings_.RequestsOfMaps(save_.MapCount(), choice);
    counted_.resize(requests.size());
    for (std::size_t b = 0; b < requests.size(); ++b) {
      if (!(counted_[b].For == requests[b])) counted_[b] = {requests[b], CountChangesOf(save_, requests[b], b)};
    }
    changed.assign(save_.MapCount(), 0);
    for (std::size_t b = 0; b < counted_.size(); ++b) changed[b] = counted_[b].Changed;
    shown.Save = &save_;
    shown.Map = static_cast<std::size_t>(CurrentMapNumber() - 1);
    if (shown.Map < requests.size()) shown.Request = requests[shown.Map];
    shown.FileName = BareFileName(fileText_);
  }
  view_.SetApplyPreview(ApplyPreviewText(changed));
  map_.Update(std::move(shown));
}

}  // namespace tilewright
