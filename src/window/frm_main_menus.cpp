// The menu bar: built from the model's table of menus, each command handed to the model, and
// the captions, enabled states and the files of Open Recent that the model gives.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "window/frm_main.h"

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A key the switch does not name gives Qt::Key_unknown.
Qt::Key KeyOf(ShortcutKey key) {
  switch (key) {
    case ShortcutKey::O: return Qt::Key_O;
    case ShortcutKey::Q: return Qt::Key_Q;
    case ShortcutKey::Z: return Qt::Key_Z;
    case ShortcutKey::Y: return Qt::Key_Y;
    case ShortcutKey::M: return Qt::Key_M;
    case ShortcutKey::F1: return Qt::Key_F1;
  }
  return Qt::Key_unknown;
}

// Ctrl and Shift are the only modifiers carried over: a shortcut with Ctrl set and key Z becomes
// Ctrl+Z.
QKeySequence SequenceOf(const Shortcut& shortcut) {
  Qt::KeyboardModifiers modifiers;
  if (shortcut.Ctrl) modifiers |= Qt::ControlModifier;
  if (shortcut.Shift) modifiers |= Qt::ShiftModifier;
  return QKeySequence(QKeyCombination(modifiers, KeyOf(shortcut.Key)));
}

}  // namespace

// The menu bar is handed to the QVBoxLayout made by CreateDesignArea, which keeps it above the
// design area, so this must run after that layout exists. Menus follow kMenus' order, and each
// takes, in table order, the rows whose In names it.
void FrmMain::CreateMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
  for (const Menu menu : kMenus) {
    QMenu* shown = menuBar_->addMenu(Text(MenuTitle(menu)));
    for (const MenuRow& row : MenuRows()) {
      if (row.In == menu) menuActions_[static_cast<std::size_t>(row.Id)] = CreateMenuCommand(row, *shown);
    }
  }
}

QAction* FrmMain::CreateMenuCommand(const MenuRow& row, QMenu& menu) {
  if (row.Submenu) {
    // Open Recent: one entry for each file the model can list, shown as it lists them.
    QMenu* submenu = menu.addMenu(Text(row.Caption));
    // One hidden entry for each slot of recentActions_. SetRecentFiles later captions and shows
    // them, and each entry reports its slot index to the model.
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
      QAction* entry = submenu->addAction(QString());
      entry->setVisible(false);
      connect(entry, &QAction::triggered, this, [this, i] { model_.OnRecentFileChosen(i); });
      recentActions_[i] = entry;
    }
    // The submenu's own action fills the row's slot in menuActions_, so SetMenuCommand captions
    // and enables the whole submenu.
    return submenu->menuAction();
  }
  QAction* action = menu.addAction(Text(row.Caption));
  QList<QKeySequence> keys;
  // Each shortcut the table gives the row becomes one key sequence, so a command can answer to
  // several keys.
  for (const Shortcut& shortcut : ShortcutsOf(row, true)) keys.push_back(SequenceOf(shortcut));
  action->setShortcuts(keys);
  action->setCheckable(row.Checkable);
  connect(action, &QAction::triggered, this, [this, command = row.Id] { model_.OnMenuChosen(command); });
  return action;
}

void FrmMain::SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) {
  QAction* action = MenuAction(command);
  action->setText(Text(caption));
  action->setEnabled(enabled);
}

void FrmMain::SetMenuChecked(MenuCommand command, bool checked) { MenuAction(command)->setChecked(checked); }

// With three captions, entries 0 to 2 show them and every later entry is hidden and emptied.
// Captions beyond the number of entries are not shown.
void FrmMain::SetRecentFiles(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < recentActions_.size(); ++i) {
    QAction* entry = recentActions_[i];
    entry->setVisible(i < captions.size());
    entry->setText(i < captions.size() ? Text(captions[i]) : QString());
  }
}

}  // namespace tilewright
