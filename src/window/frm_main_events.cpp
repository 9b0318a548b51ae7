// The user's actions, handed on to the window model as they come.
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "window/frm_main.h"
#include "window/map_tab_strip.h"

namespace tilewright {
namespace {

std::vector<int> SelectedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->isSelected()) rows.push_back(row);
  }
  return rows;
}

}  // namespace

void FrmMain::ForwardEvents() {
  connect(cboAddRemove_, &QComboBox::currentIndexChanged, this, [this](int index) { model_.OnAddRemoveChanged(index); });
  connect(lstApply_, &QListWidget::itemSelectionChanged, this,
          [this] { model_.OnListSelectionChanged(Control::lstApply, SelectedRows(*lstApply_)); });
  connect(lstImprove_, &QListWidget::itemSelectionChanged, this,
          [this] { model_.OnListSelectionChanged(Control::lstImprove, SelectedRows(*lstImprove_)); });
  connect(tabMaps_, &QTabBar::currentChanged, this, [this](int index) { model_.OnTabChanged(index); });

  connect(cmdBrowse_, &QPushButton::clicked, this, [this] { model_.OnBrowseClicked(); });
  connect(cmdApply_, &QPushButton::clicked, this, [this] { model_.OnApplyClicked(); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { model_.OnOkClicked(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { model_.OnCancel(); });
  connect(cmdHelp_, &QPushButton::clicked, this, [this] { model_.OnHelpClicked(); });
}

void FrmMain::UpdateSettings(const QString& file, std::int16_t mapCount) {
  model_.UpdateSettings(file.toStdString(), mapCount);
}

void FrmMain::LoadCommand(const QString& file) { model_.LoadCommand(QFileInfo(file).filesystemFilePath()); }

void FrmMain::keyPressEvent(QKeyEvent* event) {
  // Esc cancels once it reaches the window itself: an open drop-down list takes its Esc first
  // and only closes, as in every dialog. A shortcut would fire even while the list is open.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    model_.OnCancel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event) {
  model_.OnClosed();
  QWidget::closeEvent(event);
}

}  // namespace tilewright
