/*
 * Builds the window model each test drives: files open through a probe that notes the busy cursor
 * and then follows the shared fault plan, recent files live in a memory store, and the version is
 * "1.2.3". The action helpers act as a user would. They do nothing when the control is disabled,
 * and they first set the view's state to the user's choice, then tell the model. The probe refers
 * to view_ and busyWhileOpening_. Both are declared before model_, so they outlive it.
 */
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

// Notes the busy cursor at the moment a file is opened, then opens it as the fault plan says.
class BusyProbeOpener final : public FileOpener {
 public:
  BusyProbeOpener(const RecordingView& view, std::vector<bool>& seen, std::shared_ptr<FaultPlan> faults)
      : view_(view), seen_(seen), files_(std::move(faults)) {}
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    // Records whether the busy cursor was up at the moment of each open, in the order of the
    // opens.
    seen_.push_back(view_.Busy);
    return files_.Open(path, access);
  }

 private:
  const RecordingView& view_;
  std::vector<bool>& seen_;
  FaultyOpener files_;
};

}  // namespace

ModelTest::ModelTest() {
  ModelServices services;
  services.Files = std::make_shared<BusyProbeOpener>(view_, busyWhileOpening_, faults_);
  services.RecentFiles = recentStore_;
  services.Version = "1.2.3";
  model_ = std::make_unique<WindowModel>(view_, mapView_, std::move(services));
  model_->Start();
}

void ModelTest::Choose(int index) {
  if (!view_.IsEnabled(Control::cboAddRemove)) return;
  view_.ComboChoice = index;
  // ComboChoice is set before the model hears of the change, so the model reads the new choice if
  // it asks the view.
  model_->OnAddRemoveChanged(index);
}

void ModelTest::Select(ListControl list, const std::vector<int>& rows) {
  if (!view_.IsEnabled(ControlOf(list))) return;
  view_.SetSelectedRows(list, rows);
  model_->OnListSelectionChanged(list, rows);
}

void ModelTest::SelectTab(int mapNumber) {
  // Map numbers start at 1 and tab indexes at 0. A number of 0, or one past the tab count, is
  // ignored, as is any number while the tab strip is hidden and Tabs is empty.
  if (mapNumber < 1 || static_cast<std::size_t>(mapNumber) > view_.Tabs.size()) return;
  model_->OnTabChanged(mapNumber - 1);
}

void ModelTest::Click(Control button) {
  if (view_.IsEnabled(button)) model_->OnClicked(button);
}

void ModelTest::Browse(const std::filesystem::path& file) {
  // Filter index 1 and the file's own folder go with the answer. The click is ignored if Browse...
  // is disabled, and the answer then stays queued.
  view_.DialogAnswers.push_back({file, 1, file.parent_path()});
  Click(Control::cmdBrowse);
}

void ModelTest::Deactivate() {
  // The model hears of the loss first, while FocusedControl still reports the focus.
  model_->OnDeactivated();
  view_.Active = false;
}

void ModelTest::Activate() {
  // The view turns active before the model is told, so FocusedControl already reports the focus
  // when the model asks.
  view_.Active = true;
  model_->OnActivated();
}

std::string ModelTest::NameInMessages(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string name = path.filename().u8string();
#else
  const std::u8string name = path.u8string();
#endif
  // Copies the UTF-8 code units byte for byte into a std::string.
  return std::string(name.begin(), name.end());
}

std::string ModelTest::Shown(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path ModelTest::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const auto path = dir_ / name;
  WriteBytes(path, bytes);
  return path;
}

}  // namespace tilewright::testing
