#include "window/file_chooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

namespace tilewright {
namespace {

// Qt takes each filter as "Description (pattern pattern ...)" and hides the part in brackets.
QString QtNameFilter(const FilterPair& pair) {
  QString patterns = pair.Patterns;
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
#ifndef Q_OS_WIN
  // "*.*" would hide files without an extension here; "All files" means all of them.
  if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
#endif
  return QStringLiteral("%1 (%2)").arg(pair.Description, patterns);
}

}  // namespace

const std::vector<FilterPair>& OpenDialogFilters() {
  static const std::vector<FilterPair> filters = {
      {QStringLiteral("All files"), QStringLiteral("*.*")},
      {QStringLiteral("All supported files"), QStringLiteral("*.alt;*.scn;*.hot;*.net;*.sav")},
      {QStringLiteral("Civilization II savegame (*.hot,*.net,*.sav)"), QStringLiteral("*.hot;*.net;*.sav")},
      {QStringLiteral("Civilization II scenario (*.alt,*.scn)"), QStringLiteral("*.alt;*.scn")},
  };
  return filters;
}

DialogFileChooser::DialogFileChooser(QWidget* parent) : dialog_(new QFileDialog(parent)) {
  dialog_->setObjectName(QStringLiteral("cdlOpen"));
  dialog_->setFileMode(QFileDialog::ExistingFile);
  dialog_->setAcceptMode(QFileDialog::AcceptOpen);
  dialog_->setOption(QFileDialog::HideNameFilterDetails, true);
  dialog_->setOption(QFileDialog::ReadOnly, false);
  dialog_->setWindowModality(Qt::ApplicationModal);
  QStringList names;
  for (const FilterPair& pair : OpenDialogFilters()) names << QtNameFilter(pair);
  dialog_->setNameFilters(names);
  dialog_->selectNameFilter(names.at(kInitialFilterIndex - 1));
}

QString DialogFileChooser::ChooseFile() {
  dialog_->selectFile(QString());
  const int answer = dialog_->exec();
  // A name typed into the dialog leaves its completion list open after the dialog closes,
  // where it would swallow the user's next click.
  for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) {
    if (completer->popup() != nullptr) completer->popup()->hide();
  }
  if (answer != QDialog::Accepted) return QString();
  const QStringList chosen = dialog_->selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace tilewright
