#include "window/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Qt takes each filter as "Description (pattern pattern ...)" and hides the part in brackets.
QString QtNameFilter(const FilterPair& pair) {
  QString patterns = Text(pair.Patterns);
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
#ifndef Q_OS_WIN
  // "*.*" would hide files without an extension here; "All files" means all of them.
  if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
#endif
  return Text(pair.Description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

}  // namespace

OpenDialogAnswer DialogFileChooser::ChooseFile(const OpenDialogRequest& request) {
  QStringList nameFilters;
  for (const FilterPair& pair : request.Filters) nameFilters << QtNameFilter(pair);

  QFileDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("cdlOpen"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setNameFilters(nameFilters);
  if (request.FilterIndex >= 0 && request.FilterIndex < nameFilters.size()) {
    dialog.selectNameFilter(nameFilters.at(request.FilterIndex));
  }
  if (!request.Folder.empty()) dialog.setDirectory(QFileInfo(request.Folder).absoluteFilePath());

  const int answered = dialog.exec();
  OpenDialogAnswer answer;
  // With the patterns hidden, Qt gives the chosen filter back as its description alone.
  const QString shownFilter = dialog.selectedNameFilter();
  answer.FilterIndex = request.FilterIndex;
  for (qsizetype i = 0; i < nameFilters.size(); ++i) {
    if (shownFilter == nameFilters.at(i) || shownFilter == Text(request.Filters[static_cast<std::size_t>(i)].Description)) {
      answer.FilterIndex = static_cast<int>(i);
    }
  }
  answer.Folder = QFileInfo(dialog.directory().absolutePath()).filesystemAbsoluteFilePath();
  if (answered != QDialog::Accepted) return answer;
  const QStringList chosen = dialog.selectedFiles();
  if (!chosen.isEmpty()) answer.File = QFileInfo(chosen.first()).filesystemAbsoluteFilePath();
  return answer;
}

}  // namespace tilewright
