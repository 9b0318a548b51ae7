#pragma once

#include <QString>

#include "window_model/open_dialog.h"

class QWidget;

namespace tilewright {

// Asks the user for one existing save file, as the window model's request says.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) = 0;
};

// The platform's open-file dialog, built anew for every showing, so nothing is built before
// the user first asks for it and the file name always starts empty.
class DialogFileChooser final : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace tilewright
