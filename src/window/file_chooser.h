#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tilewright {

// One entry of the open-file dialog's filter list.
struct FilterPair {
  QString Description;
  QString Patterns;  // separated by ";"
};

// The dialog's filters in order; the second, "All supported files", is chosen at first.
const std::vector<FilterPair>& OpenDialogFilters();
inline constexpr int kInitialFilterIndex = 2;  // counted from 1

// Asks the user for one existing save file. Returns its full path, or the empty text when the
// user cancels.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual QString ChooseFile() = 0;
};

// The platform's open-file dialog. Each showing is a new dialog, so it always starts with an
// empty file name, and nothing is built before the user first asks for it; it opens with the
// filter and in the folder the user last used.
class DialogFileChooser final : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent);
  QString ChooseFile() override;

 private:
  QWidget* parent_;
  QStringList nameFilters_;
  int filter_ = kInitialFilterIndex - 1;  // the filter shown last, counted from 0
  QString folder_;  // the folder shown last; empty before the first showing
};

}  // namespace tilewright
