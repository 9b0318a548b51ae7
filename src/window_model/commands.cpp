// The buttons' commands: Browse... with the load and its messages, Apply, OK, Cancel and Help.
#include <new>

#include "editing/apply.h"
#include "messages/file_name.h"
#include "messages/outcome_messages.h"
#include "messages/window_texts.h"
#include "window_model/window_model.h"

namespace tilewright {
namespace {

// The path as the window shows it.
std::string ShownPath(const std::filesystem::path& file) {
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

// The busy cursor while a load runs. Released before any message, so the user never answers
// a message under an hourglass.
class BusyCursor {
 public:
  explicit BusyCursor(WindowView& view) : view_(view) { view_.SetBusy(true); }
  ~BusyCursor() { Release(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  void Release() {
    if (active_) view_.SetBusy(false);
    active_ = false;
  }

 private:
  WindowView& view_;
  bool active_ = true;
};

}  // namespace

void WindowModel::OnClicked(Control button) {
  // A face reports the clicks a user can make: on a button that is enabled.
  if (!IsEnabled(button)) return;
  switch (button) {
    case Control::cmdBrowse: return BrowseCommand();
    case Control::cmdApply: ApplyCommand(); return;
    case Control::cmdOK: return OkCommand();
    case Control::cmdCancel: return OnCancel();
    case Control::cmdHelp: return HelpCommand();
    default: return;  // no command of its own
  }
}

void WindowModel::BrowseCommand() {
  const OpenDialogAnswer answer = view_.ChooseFile(dialog_.NextRequest());
  dialog_.Remember(answer);
  // Cancelled: whatever is shown stays shown.
  if (!answer.File || answer.File->empty()) return;
  LoadCommand(*answer.File);
}

void WindowModel::OnFilesDropped(const std::vector<std::filesystem::path>& files) {
  if (TakesDrop(files.size())) LoadCommand(files.front());
}

void WindowModel::LoadCommand(const std::filesystem::path& file) {
  BusyCursor busy(view_);
  // A load passes through the no-file state, which disables the controls; the focus goes back
  // where it was afterwards, or to the path box, where Enter presses nothing.
  const std::optional<Control> focus = view_.FocusedControl();
  const std::string shown = ShownPath(file);
  const std::string bareName = BareFileName(shown);
  UpdateSettings(std::string(), 0);
  // A request made for a map of the previous file must never be applied to this one.
  settings_.EmptyAll();

  const LoadOutcome outcome = save_.OpenSave(file);
  ++loads_;
  counted_.clear();
  std::optional<std::string> message = LoadMessage(bareName, outcome);
  const std::int16_t mapCount = outcome.MapCount().value_or(0);
  if (!message && mapCount > kMostMaps) message = TooManyMapsMessage(bareName, mapCount);
  if (!message) {
    try {
      // A new history: what another file, or this one before, went through is not this load's.
      history_.Start(save_);
      recent_.Loaded(file);
      UpdateSettings(shown, mapCount);
      ShowWhatApplyWouldDo();
      ShowMenuCommands();
      RestoreFocus(focus, Control::txtFile);
      return;
    } catch (const std::bad_alloc&) {
      message = LoadMessage(bareName, LoadOutcome::Failed(MakeFailure(FailureKind::OutOfMemory)));
    }
  }

  save_.CloseSave();
  history_.Start(save_);
  // A file that is gone leaves the files loaded last.
  if (const Failure* problem = outcome.Problem(); problem != nullptr && IsMissingFile(*problem)) {
    recent_.Gone(file);
  }
  UpdateSettings(std::string(), 0);
  ShowWhatApplyWouldDo();
  ShowMenuCommands();
  RestoreFocus(focus, Control::txtFile);
  busy.Release();
  view_.ShowWarning(*message);
}

bool WindowModel::ApplyCommand() {
  if (!save_.IsHeld()) return false;
  // Every map's request is carried out and emptied before the lists are cleared, so the request
  // of the map shown is carried out like the others; then one write-back.
  ApplyToMaps(save_, settings_.RequestsOfMaps(save_.MapCount(), static_cast<AddOrRemove>(comboChoice_)));
  counted_.clear();
  settings_.EmptyRecordsOfMaps(save_.MapCount());
  view_.SetSelectedRows(ListControl::lstApply, {});
  view_.SetSelectedRows(ListControl::lstImprove, {});
  const WriteOutcome written = save_.WriteMaps();
  if (written.Succeeded()) history_.Written(save_);
  ShowWhatApplyWouldDo();
  ShowMenuCommands();
  if (written.Succeeded()) return true;
  view_.ShowWarning(SaveFailureMessage(BareFileName(fileText_), *written.Problem));
  return false;
}

void WindowModel::OkCommand() {
  if (!ApplyCommand()) return;  // the file stays shown, so nothing the user asked for is lost
  save_.CloseSave();
  view_.Close();
}

void WindowModel::OnCancel() { view_.Close(); }

void WindowModel::OnClosed() { save_.CloseSave(); }

void WindowModel::HelpCommand() { view_.ShowInformation(WindowHelpText()); }

}  // namespace tilewright
