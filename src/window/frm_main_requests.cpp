// The per-map requests: every change to the combo or a list is stored at once in the record of
// the current map, and selecting a map's tab puts that map's record back into the controls.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editing/apply.h"
#include "editing/index_list.h"
#include "window/apply_preview.h"
#include "window/focus_keeper.h"
#include "window/frm_main.h"
#include "window/map_tab_strip.h"

namespace tilewright {
namespace {

std::string SelectionOf(const QListWidget& list) {
  return BuildIndexList(list.count(), [&list](int row) { return list.item(row)->isSelected(); });
}

// Deselects row by row, so the list's handler sees each change as it would a user's.
void DeselectEveryRow(QListWidget& list) {
  for (int row = 0; row < list.count(); ++row) list.item(row)->setSelected(false);
}

void SelectRows(QListWidget& list, const std::string& indexList) {
  for (int row : ReadIndexList(indexList)) {
    if (QListWidgetItem* item = list.item(row)) item->setSelected(true);
  }
}

}  // namespace

// The text of lblToFrom, which reads on from the choice of Add or Remove.
QString FrmMain::ToFromText(AddOrRemove choice) {
  return choice == AddOrRemove::Remove ? QStringLiteral("from all ...") : QStringLiteral("to all ...");
}

int FrmMain::CurrentMapNumber() const {
  if (tabMaps_->isHidden() || tabMaps_->currentIndex() < 0) return 1;
  return tabMaps_->tabData(tabMaps_->currentIndex()).toInt();
}

void FrmMain::OnAddRemoveClick() {
  // Disabled means the program itself is changing the combo: no file, or a tab being restored.
  if (!cboAddRemove_->isEnabled()) return;
  const auto choice = static_cast<AddOrRemove>(cboAddRemove_->currentIndex());
  if (choice == AddOrRemove::Add || choice == AddOrRemove::Remove) lblToFrom_->setText(ToFromText(choice));
  settings_.Record(CurrentMapNumber()).AddRemove = choice;
  ShowApplyPreview();
}

void FrmMain::OnApplyListClick() {
  if (!lstApply_->isEnabled()) return;
  settings_.Record(CurrentMapNumber()).ApplyList = SelectionOf(*lstApply_);
  ShowApplyPreview();
}

void FrmMain::OnImproveListClick() {
  if (!lstImprove_->isEnabled()) return;
  settings_.Record(CurrentMapNumber()).ImproveList = SelectionOf(*lstImprove_);
  ShowApplyPreview();
}

void FrmMain::OnTabClick(int index) {
  if (index < 0) return;
  const MapSettings record = settings_.Record(tabMaps_->tabData(index).toInt());
  const FocusKeeper focus(*this, *tabMaps_);

  // Disabled, the handlers of these controls ignore what the restore does to them.
  lstApply_->setEnabled(false);
  lstImprove_->setEnabled(false);
  cboAddRemove_->setEnabled(false);

  cboAddRemove_->setCurrentIndex(static_cast<int>(record.AddRemove));
  DeselectEveryRow(*lstApply_);
  SelectRows(*lstApply_, record.ApplyList);
  DeselectEveryRow(*lstImprove_);
  SelectRows(*lstImprove_, record.ImproveList);

  lstApply_->setEnabled(true);
  lstImprove_->setEnabled(true);
  cboAddRemove_->setEnabled(true);
  // The restored record may bring another choice of Add or Remove, which serves every map.
  ShowApplyPreview();
}

void FrmMain::ShowApplyPreview() {
  std::vector<std::size_t> changed;
  if (save_.IsHeld()) changed = CountChanges(save_, settings_, static_cast<AddOrRemove>(cboAddRemove_->currentIndex()));
  const QString text = ApplyPreviewText(changed);
  cmdApply_->setToolTip(text);
  cmdApply_->setAccessibleDescription(text);
}

void FrmMain::ClearListSelections() {
  DeselectEveryRow(*lstApply_);
  DeselectEveryRow(*lstImprove_);
}

}  // namespace tilewright
