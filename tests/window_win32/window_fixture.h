#pragma once

#include <gtest/gtest.h>

#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_win32/win32_face.h"

namespace tilewright::testing {

// The Win32 window, shown, for the tests of what only this face does.
class WindowTest : public ::testing::Test, public Win32Face {
 protected:
  WindowTest() : Win32Face(std::make_shared<FaultPlan>()) {}

  std::filesystem::path WriteSave(const std::string& name, const SaveShape& shape) {
    const auto path = dir_ / name;
    WriteBytes(path, BuildSave(shape).Bytes);
    return path;
  }
  // Browse..., with this file name typed into the dialog.
  void Browse(const std::filesystem::path& file) {
    AnswerDialogWith(file);
    Win32Face::Click(Control::cmdBrowse);
  }
  // A load as a file dropped on the window starts it.
  void Load(const std::filesystem::path& file) { Drop({file}); }
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  TempDir dir_;
};

}  // namespace tilewright::testing
