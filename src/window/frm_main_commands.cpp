// The buttons' commands: Browse... with the load and its messages, Apply, OK, Cancel and Help.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <new>

#include "editing/apply.h"
#include "window/focus_keeper.h"
#include "window/frm_main.h"
#include "window/help_text.h"
#include "window/message_texts.h"

namespace tilewright {
namespace {

// The busy cursor over the whole program while a load runs. Released before any message, so
// the user never answers a message under an hourglass.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { Release(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  void Release() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }

 private:
  bool active_ = true;
};

}  // namespace

void FrmMain::BrowseCommand() {
  const QString chosen = seams_.Chooser->ChooseFile();
  if (chosen.isEmpty()) return;  // cancelled: whatever is shown stays shown
  LoadCommand(chosen);
}

void FrmMain::LoadCommand(const QString& File) {
  BusyCursor busy;
  // A load passes through the no-file state, which disables the controls. The focus goes back
  // where it was afterwards, or, if that control stays disabled, to the path box, where Enter
  // presses nothing.
  FocusKeeper focus(*this, *txtFile_);
  const QString bareName = BareFileName(File);
  UpdateSettings(QString(), 0);
  // A request made for a map of the previous file must never be applied to this one.
  settings_.EmptyAll();

  const LoadOutcome outcome = save_.OpenSave(QFileInfo(File).filesystemFilePath());
  std::optional<QString> message = LoadMessage(bareName, outcome);
  if (!message && outcome.MapCount > kMostMaps) message = TooManyMapsMessage(bareName, outcome.MapCount);
  if (!message) {
    try {
      UpdateSettings(File, outcome.MapCount);
      ShowApplyPreview();
      return;
    } catch (const std::bad_alloc&) {
      message = LoadMessage(bareName, LoadOutcome::Failed(MakeFailure(FailureKind::OutOfMemory)));
    }
  }

  save_.CloseSave();
  UpdateSettings(QString(), 0);
  ShowApplyPreview();
  focus.Restore();
  busy.Release();
  seams_.Messages->ShowWarning(*message);
}

bool FrmMain::ApplyCommand() {
  // Every map's request is carried out and emptied before the lists are cleared, so the request
  // of the map shown is carried out like the others; then one write-back.
  ApplyToMaps(save_, settings_, static_cast<AddOrRemove>(cboAddRemove_->currentIndex()));
  ClearListSelections();
  const WriteOutcome written = save_.WriteMaps();
  ShowApplyPreview();
  if (written.Succeeded()) return true;
  seams_.Messages->ShowWarning(SaveFailureMessage(BareFileName(txtFile_->text()), *written.Problem));
  return false;
}

void FrmMain::OkCommand() {
  if (!ApplyCommand()) return;  // the file stays shown, so nothing the user asked for is lost
  save_.CloseSave();
  close();
}

void FrmMain::CancelCommand() { close(); }

void FrmMain::HelpCommand() { seams_.Messages->ShowInformation(HelpText()); }

}  // namespace tilewright
