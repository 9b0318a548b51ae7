/*
 * A view that keeps every state the model sets on it, so tests can read back what a user would
 * see. List rows and their selection are kept together: setting the rows clears the selection, and
 * a selection is sized to the current rows. The file dialog replays queued answers in order.
 */
#include "window_model/recording_view.h"

namespace tilewright::testing {

void RecordingView::SetRows(ListControl list, const std::vector<std::string>& rows) {
  Rows[list] = rows;
  // New rows start with none selected.
  SelectedRows[list].assign(rows.size(), false);
}

void RecordingView::SetSelectedRows(ListControl list, const std::vector<int>& rows) {
  std::vector<bool>& selected = SelectedRows[list];
  selected.assign(Rows[list].size(), false);
  for (const int row : rows) {
    // Rows outside the list are dropped without notice, and so are negative rows.
    if (row >= 0 && static_cast<std::size_t>(row) < selected.size()) selected[static_cast<std::size_t>(row)] = true;
  }
}

void RecordingView::ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) {
  Tabs = captions;
  // A hidden strip reports width 0, whatever width was passed.
  TabWidthTwips = captions.empty() ? 0 : tabWidthTwips;
}

void RecordingView::SetBusy(bool busy) {
  // Counts only off-to-on turns. For example, true, true, false, true counts 2.
  if (busy && !Busy) ++BusyTurnedOn;
  Busy = busy;
}

OpenDialogAnswer RecordingView::ChooseFile(const OpenDialogRequest& request) {
  DialogRequests.push_back(request);
  // With no answer queued, the dialog acts as cancelled: no file, and the request's filter and
  // folder come back unchanged.
  if (DialogAnswers.empty()) return {std::nullopt, request.FilterIndex, request.Folder};
  OpenDialogAnswer answer = DialogAnswers.front();
  DialogAnswers.pop_front();
  return answer;
}

std::string RecordingView::Text(Control control) const {
  const auto found = Texts.find(control);
  return found == Texts.end() ? std::string() : found->second;
}

bool RecordingView::IsEnabled(Control control) const {
  const auto found = Enabled.find(control);
  // A control never set is reported as enabled.
  return found == Enabled.end() || found->second;  // controls start enabled
}

std::vector<std::string> RecordingView::RowsOf(ListControl list) const {
  const auto found = Rows.find(list);
  return found == Rows.end() ? std::vector<std::string>() : found->second;
}

std::string RecordingView::Selected(ListControl list) const {
  std::string text;
  const auto found = SelectedRows.find(list);
  if (found == SelectedRows.end()) return text;
  for (std::size_t row = 0; row < found->second.size(); ++row) {
    if (!found->second[row]) continue;
    // Rows are joined with dots in ascending order. Rows 2, 5 and 13 give "2.5.13", and no
    // selected row gives the empty text.
    if (!text.empty()) text += '.';
    text += std::to_string(row);
  }
  return text;
}

}  // namespace tilewright::testing
