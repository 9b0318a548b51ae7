#pragma once

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window/qt_face.h"

namespace tilewright::testing {

// The Qt window for the tests of what only this face does: the window, not yet shown, with its
// controls at hand.
class WindowTest : public ::testing::Test, public QtFace {
 public:
  WindowTest() : QtFace(std::make_shared<FaultPlan>()) {}

  std::filesystem::path WriteSave(const std::string& name, const SaveShape& shape) {
    const auto path = dir_ / name;
    WriteBytes(path, BuildSave(shape).Bytes);
    return path;
  }
  // Browse..., with this file chosen in the dialog.
  void Browse(const std::filesystem::path& file) {
    AnswerDialogWith(file);
    QtFace::Click(Control::cmdBrowse);
  }
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  TempDir dir_;
};

}  // namespace tilewright::testing
