// The user's actions, handed on to the window model as they come.
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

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
  for (const ControlRow& row : ControlRows()) {
    if (row.Kind != ControlKind::Button) continue;
    connect(static_cast<QPushButton*>(Widget(row.Id)), &QPushButton::clicked, this,
            [this, button = row.Id] { model_.OnClicked(button); });
  }
  for (const ListControl list : {ListControl::lstApply, ListControl::lstImprove}) {
    connect(List(list), &QListWidget::itemSelectionChanged, this,
            [this, list] { model_.OnListSelectionChanged(list, SelectedRows(*List(list))); });
  }
  connect(Combo(), &QComboBox::currentIndexChanged, this, [this](int index) { model_.OnAddRemoveChanged(index); });
  connect(Tabs(), &QTabBar::currentChanged, this, [this](int index) { model_.OnTabChanged(index); });
}

void FrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // Once the window is up and drawn: the event loop takes the window's first events first.
  QTimer::singleShot(0, this, [this] { model_.OnShown(); });
}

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
