// The commands of the menu bar: those the buttons have too, Open Recent, Undo and Redo of Apply,
// the map window and About.
#include "messages/file_name.h"
#include "messages/menu_texts.h"
#include "messages/outcome_messages.h"
#include "window_model/window_model.h"

namespace tilewright {
namespace {

// The path's UTF-8 bytes are copied byte for byte, so captions get the path as UTF-8 on every
// platform.
std::string ShownPath(const std::filesystem::path& file) {
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

// Map numbers in the caption count from one: a step that changed maps 0 and 2 lists 1 and 3.
StepExtent ExtentOf(const ApplyStep& step) {
  StepExtent extent{step.ChangedTiles(), {}};
  for (const ApplyStep::MapChange& map : step.Maps) extent.Maps.push_back(static_cast<int>(map.Map) + 1);
  return extent;
}

}  // namespace

void WindowModel::OnMenuChosen(MenuCommand command) {
  switch (command) {
    case MenuCommand::Open: return BrowseCommand();
    case MenuCommand::OpenRecent: return;  // a submenu: its entries are chosen
    case MenuCommand::Exit: return OnCancel();
    case MenuCommand::Undo: return UndoCommand(false);
    case MenuCommand::Redo: return UndoCommand(true);
    // Map toggles: it shows the window when it is hidden and hides it when it is shown.
    case MenuCommand::Map: return ShowMapWindow(!map_.IsShown());
    case MenuCommand::Help: return HelpCommand();
    case MenuCommand::About: return view_.ShowInformation(AboutText(version_));
  }
}

void WindowModel::OnRecentFileChosen(std::size_t index) {
  // An index past the end of the recent list is ignored.
  if (index >= recent_.Files().size()) return;
  LoadCommand(std::filesystem::path(recent_.Files()[index]));
}

// Undo and Redo write as Apply does, and are refused or fail as it is, with its messages; the
// history then stays as it was.
void WindowModel::UndoCommand(bool redo) {
  if (!save_.IsHeld()) return;
  // With no file, or nothing to undo or redo, everything is left untouched.
  if ((redo ? history_.StepToRedo() : history_.StepToUndo()) == nullptr) return;
  const WriteOutcome written = redo ? history_.Redo(save_) : history_.Undo(save_);
  // The cached counts are dropped because the file's tiles may have changed under unchanged
  // requests; clearing them makes ShowWhatApplyWouldDo recount every map.
  counted_.clear();
  ShowWhatApplyWouldDo();
  ShowMenuCommands();
  if (!written.Succeeded()) view_.ShowWarning(SaveFailureMessage(BareFileName(fileText_), *written.Problem));
}

void WindowModel::ShowMapWindow(bool shown) {
  map_.Show(shown);
  view_.SetMenuChecked(MenuCommand::Map, map_.IsShown());
}

void WindowModel::OnMapWindowClosed() { ShowMapWindow(false); }

// The window has already hidden itself, so only the menu's check mark is brought in line, without
// calling Show again.
void WindowModel::OnMapWindowHidden() { view_.SetMenuChecked(MenuCommand::Map, false); }

void WindowModel::ShowMenuCommands() {
  const bool held = save_.IsHeld();
  // Without a held file, Undo and Redo are disabled and keep their plain captions, whatever the
  // history holds.
  const ApplyStep* undo = held ? history_.StepToUndo() : nullptr;
  const ApplyStep* redo = held ? history_.StepToRedo() : nullptr;
  for (const MenuRow& row : MenuRows()) {
    switch (row.Id) {
      case MenuCommand::Undo:
        view_.SetMenuCommand(row.Id, undo != nullptr ? UndoCaption(ExtentOf(*undo)) : std::string(row.Caption),
                             undo != nullptr);
        break;
      case MenuCommand::Redo:
        view_.SetMenuCommand(row.Id, redo != nullptr ? RedoCaption(ExtentOf(*redo)) : std::string(row.Caption),
                             redo != nullptr);
        break;
      case MenuCommand::OpenRecent: view_.SetMenuCommand(row.Id, row.Caption, !recent_.Files().empty()); break;
      // Every other command stays enabled.
      default: view_.SetMenuCommand(row.Id, row.Caption, true); break;
    }
  }
  view_.SetMenuChecked(MenuCommand::Map, map_.IsShown());
  std::vector<std::string> captions;
  // Recent files are numbered from 1 in their captions.
  for (std::size_t i = 0; i < recent_.Files().size(); ++i) {
    captions.push_back(RecentFileCaption(static_cast<int>(i) + 1, ShownPath(recent_.Files()[i])));
  }
  view_.SetRecentFiles(captions);
}

}  // namespace tilewright
