#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/faulty_file.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_model/recording_view.h"
#include "window_model/window_model.h"

namespace tilewright::testing {

// Files loaded last, kept in memory as a platform's settings would keep them.
class MemoryRecentStore final : public RecentFilesStore {
 public:
  std::vector<std::filesystem::path> Load() override { return Files; }
  void Save(const std::vector<std::filesystem::path>& files) override {
    Files = files;
    ++Saves;
  }
  std::vector<std::filesystem::path> Files;
  int Saves = 0;
};

// A window model shown on a RecordingView, its files opened through a fault plan, and the
// user's actions as a face hands them on: only to controls that are enabled and shown, and
// with the control showing the user's choice first.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest();

  void Choose(int index);
  void Select(ListControl list, const std::vector<int>& rows);
  void SelectTab(int mapNumber);
  void Click(Control button);
  // Browse..., answered with this file.
  void Browse(const std::filesystem::path& file);
  // Another window takes the keyboard, and the user comes back.
  void Deactivate();
  void Activate();

  std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes);

  // The name messages give a file: on Windows what follows the last backslash, elsewhere, where
  // no backslash separates, the whole path.
  static std::string NameInMessages(const std::filesystem::path& path);
  // The path as the path box shows it.
  static std::string Shown(const std::filesystem::path& path);

  // Whether the model holds a file open, seen from the files it has opened.
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  TempDir dir_;
  RecordingView view_;
  RecordingMapView mapView_;
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::shared_ptr<MemoryRecentStore> recentStore_ = std::make_shared<MemoryRecentStore>();
  std::vector<bool> busyWhileOpening_;
  std::unique_ptr<WindowModel> model_;
};

}  // namespace tilewright::testing
