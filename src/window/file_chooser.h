#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFileDialog;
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

// The platform's open-file dialog, prepared once and shown again on every choice, so it keeps
// the filter and folder the user last used.
class DialogFileChooser final : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent);
  QString ChooseFile() override;
  QFileDialog& Dialog() { return *dialog_; }

 private:
  QFileDialog* dialog_;  // owned by the parent widget
};

}  // namespace tilewright
