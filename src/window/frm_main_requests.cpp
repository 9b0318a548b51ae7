// The per-map requests: every change to the combo or a list is stored at once in the record of
// the current map, and selecting a map's tab puts that map's record back into the controls.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "editing/index_list.h"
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

int FrmMain::CurrentMapNumber() const {
  if (tabMaps_->isHidden() || tabMaps_->currentIndex() < 0) return 1;
  return tabMaps_->tabData(tabMaps_->currentIndex()).toInt();
}

void FrmMain::OnAddRemoveClick() {
  // Disabled means the program itself is changing the combo: no file, or a tab being restored.
  if (!cboAddRemove_->isEnabled()) return;
  const auto choice = static_cast<AddOrRemove>(cboAddRemove_->currentIndex());
  if (choice == AddOrRemove::Add) lblToFrom_->setText(QStringLiteral("to all ..."));
  if (choice == AddOrRemove::Remove) lblToFrom_->setText(QStringLiteral("from all ..."));
  settings_.Record(CurrentMapNumber()).AddRemove = choice;
}

void FrmMain::OnApplyListClick() {
  if (!lstApply_->isEnabled()) return;
  settings_.Record(CurrentMapNumber()).ApplyList = SelectionOf(*lstApply_);
}

void FrmMain::OnImproveListClick() {
  if (!lstImprove_->isEnabled()) return;
  settings_.Record(CurrentMapNumber()).ImproveList = SelectionOf(*lstImprove_);
}

void FrmMain::OnTabClick(int index) {
  if (index < 0) return;
  const MapSettings record = settings_.Record(tabMaps_->tabData(index).toInt());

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
}

void FrmMain::ClearListSelections() {
  DeselectEveryRow(*lstApply_);
  DeselectEveryRow(*lstImprove_);
}

}  // namespace tilewright
