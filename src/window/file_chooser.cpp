#include "window/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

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

DialogFileChooser::DialogFileChooser(QWidget* parent) : parent_(parent) {
  for (const FilterPair& pair : OpenDialogFilters()) nameFilters_ << QtNameFilter(pair);
}

QString DialogFileChooser::ChooseFile() {
  QFileDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("cdlOpen"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setNameFilters(nameFilters_);
  dialog.selectNameFilter(nameFilters_.at(filter_));
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);

  const int answer = dialog.exec();
  // With the patterns hidden, Qt gives the chosen filter back as its description alone.
  const QString shownFilter = dialog.selectedNameFilter();
  for (int i = 0; i < nameFilters_.size(); ++i) {
    if (shownFilter == nameFilters_.at(i) || shownFilter == OpenDialogFilters().at(i).Description) filter_ = i;
  }
  folder_ = dialog.directory().absolutePath();
  if (answer != QDialog::Accepted) return QString();
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return QString();
  folder_ = QFileInfo(chosen.first()).absolutePath();
  return chosen.first();
}

}  // namespace tilewright
