#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/apply_history.h"
#include "savefile/disk_file.h"
#include "savefile/save_file.h"
#include "window_model/control.h"
#include "window_model/map_settings.h"
#include "window_model/map_window.h"
#include "window_model/menu_table.h"
#include "window_model/open_dialog.h"
#include "window_model/recent_files.h"
#include "window_model/window_view.h"

namespace tilewright {

// What the window reaches beyond itself: the files it edits, the place where the files loaded
// last are kept, and the program's version for About.
struct ModelServices {
  std::shared_ptr<FileOpener> Files = DiskFileOpener();
  std::shared_ptr<RecentFilesStore> RecentFiles = NoRecentFilesStore();
  std::string Version;
};

// What the window does, whatever draws it. The model holds the loaded save file, the four
// per-map requests, the history of Apply and the state of every control and menu command; a face
// forwards each user action to one of the On... functions and shows what the model tells its
// WindowView, and its map window what the model tells its MapWindowView.
class WindowModel : private MapWindowListener {
 public:
  WindowModel(WindowView& view, MapWindowView& mapView, ModelServices services = {});
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  // The window's Load event: the starting state, with no file, and the focus on the first
  // control of the focus order that can take it.
  void Start();

  // A file given when the program starts: it loads once the window is shown, exactly as if the
  // user had chosen it with Browse...
  void LoadWhenShown(const std::filesystem::path& file) { loadWhenShown_ = file; }
  // The window is shown for the first time, drawn and ready for the user.
  void OnShown();

  // Files dropped on the window. A drop is taken only when TakesDrop says so: the window opens
  // one file at a time, which then loads as Browse... would load it.
  static bool TakesDrop(std::size_t fileCount) { return fileCount == 1; }
  void OnFilesDropped(const std::vector<std::filesystem::path>& files);

  // The user's actions.
  void OnClicked(Control button);
  void OnAddRemoveChanged(int index);
  void OnListSelectionChanged(ListControl list, const std::vector<int>& selectedRows);
  void OnTabChanged(int index);  // the tab now selected, counted from 0
  void OnMenuChosen(MenuCommand command);
  // An entry of Open Recent, counted from 0.
  void OnRecentFileChosen(std::size_t index);
  // Cancel, the Esc key.
  void OnCancel();
  // The window is closing, by the close box or by Close(): the held file is let go.
  void OnClosed();

  // The window stops or starts being the active one. Coming back, the user finds the focus
  // where it was, or, if that control cannot take it now, on the first one of the focus order
  // that can. A face whose toolkit does not do so itself tells the model.
  void OnDeactivated();
  void OnActivated();

  // The map window's own events: its size, the pointer, the wheel, the scroll bars, its bar of
  // limits and Esc. Its close box hides it, and View > Map is no longer checked.
  MapWindow& MapWindowEvents() { return map_; }
  void OnMapWindowClosed();

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return settings_; }

 private:
  // Loads a file as Browse... does once the user has chosen it; so do a file dropped on the
  // window and a file given when the program starts.
  void LoadCommand(const std::filesystem::path& file);

  // Brings the whole window into line with a file of `mapCount` maps at `file`, or with no
  // file when given the empty text and 0.
  void UpdateSettings(const std::string& file, std::int16_t mapCount);
  // Enable rule: runs whenever the text of txtFile changes.
  void ApplyEnableRule();
  void FillLists(std::int16_t mapCount);
  void AddMapTabs(std::int16_t mapCount);
  void HideMapTabs();

  // The commands of the buttons and the menus.
  void BrowseCommand();
  bool ApplyCommand();
  void OkCommand();
  void HelpCommand();
  void UndoCommand(bool redo);
  void ShowMapWindow(bool shown);

  // MapWindowListener: the limits set in the map window go to the current map's record.
  void OnLimitsChosen(const TileLimits& limits) override;
  void OnMapWindowHidden() override;

  int CurrentMapNumber() const;
  // The request has changed, or the tiles: the Apply button and the map window show anew what
  // Apply would change.
  void ShowWhatApplyWouldDo();
  void ShowMenuCommands();

  bool CanTakeFocus(Control control) const;
  std::optional<Control> FirstThatCanTakeFocus() const;
  void GiveFocus(Control control);
  // After controls were disabled and enabled again: the focus goes back to the control that had
  // it, or, if that one cannot take it now, to `fallback`, a control where Enter presses nothing.
  void RestoreFocus(std::optional<Control> had, Control fallback);
  void SetEnabled(Control control, bool enabled);
  bool IsEnabled(Control control) const { return enabled_[static_cast<std::size_t>(control)]; }

  WindowView& view_;
  SaveFile save_;
  Settings settings_;
  OpenDialogMemory dialog_;
  ApplyHistory history_;
  RecentFiles recent_;
  MapWindow map_;
  std::string version_;
  std::size_t loads_ = 0;
  // The Apply preview's count of each map, with the request it was counted for: a change to one
  // map's request counts that map again, and a change to the tiles every map.
  struct CountedMap {
    Request For;
    std::size_t Changed = 0;
  };
  std::vector<CountedMap> counted_;

  std::string fileText_;
  std::array<bool, kControlCount> enabled_{};
  int comboChoice_ = 0;
  int mapTabs_ = 0;     // tabs on the strip; 0 while it is hidden
  int selectedTab_ = 0;  // counted from 0
  // The control that has the focus, or gets it when the window is next active.
  std::optional<Control> focus_;
  std::filesystem::path loadWhenShown_;
};

}  // namespace tilewright
