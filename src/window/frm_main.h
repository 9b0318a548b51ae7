#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "savefile/byte_file.h"
#include "window/file_chooser.h"
#include "window/lazy_map_window.h"
#include "window/message_sink.h"
#include "window_model/control_table.h"
#include "window_model/map_settings.h"
#include "window_model/recent_files.h"
#include "window_model/window_model.h"
#include "window_model/window_view.h"

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tilewright {

class MapTabStrip;

// What the window reaches the outside world through. Left empty, the program's real ones are
// used: the platform's file dialog, message boxes, files on disk and the user's settings, where
// the files loaded last are kept.
struct WindowSeams {
  std::unique_ptr<FileChooser> Chooser;
  std::unique_ptr<MessageSink> Messages;
  std::shared_ptr<FileOpener> Files;
  std::shared_ptr<RecentFilesStore> RecentFiles;
};

// The program's main window, drawn with Qt Widgets: the menu bar above the designed controls,
// and the map window beside it once it is first shown. What it does is the window model's:
// this face builds the controls and the menus the model's tables name, forwards the user's
// actions to the model and shows what it is told.
class FrmMain final : public QWidget, private WindowView, private ControlMeasure {
  Q_OBJECT

 public:
  explicit FrmMain(WindowSeams seams = {});
  ~FrmMain() override;

  // A file given when the program starts: it loads once the window is shown.
  void LoadWhenShown(const std::filesystem::path& file) { model_.LoadWhenShown(file); }

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return model_.MapRequests(); }

  // The part of the window that holds the designed controls, below the menu bar.
  QWidget* DesignArea() const { return designArea_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  // The action of a command of the menus (for Open Recent, its submenu's), and the entries of
  // Open Recent, the hidden ones included.
  QAction* MenuAction(MenuCommand command) const { return menuActions_[static_cast<std::size_t>(command)]; }
  const std::array<QAction*, RecentFiles::kMost>& RecentFileActions() const { return recentActions_; }
  // The map window, once it has been shown; null before.
  FrmMap* MapWindow() const { return mapWindow_.Created(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A file dropped on the window loads as Browse... loads it (frm_main_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building the window.
  void CreateDesignArea();
  void CreateMenus();
  QAction* CreateMenuCommand(const MenuRow& row, QMenu& menu);
  std::unique_ptr<FrmMap> CreateMapWindow();
  void CreateControls();
  QWidget* CreateControl(const ControlRow& row);
  void PlaceControls();
  void SetFocusOrder();
  void ForwardEvents();

  QWidget* Widget(Control control) const { return widgets_[static_cast<std::size_t>(control)]; }
  QListWidget* List(ListControl list) const;
  QComboBox* Combo() const;
  MapTabStrip* Tabs() const;

  // ControlMeasure: what each control needs, by its own font and style.
  PixelSize Needed(Control control, const std::vector<std::string>& texts) const override;

  // WindowView: what the model tells the window to show.
  void SetText(TextControl control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetFieldColour(Control control, FieldColour colour) override;
  void SetComboChoice(int index) override;
  void SetRows(ListControl list, const std::vector<std::string>& rows) override;
  void SetSelectedRows(ListControl list, const std::vector<int>& rows) override;
  void ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) override;
  void SetApplyPreview(std::string_view text) override;
  void SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) override;
  void SetMenuChecked(MenuCommand command, bool checked) override;
  void SetRecentFiles(const std::vector<std::string>& captions) override;
  void SetBusy(bool busy) override;
  std::optional<Control> FocusedControl() const override;
  void SetFocus(Control control) override;
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override;
  void ShowWarning(std::string_view text) override;
  void ShowInformation(std::string_view text) override;
  void Close() override;

  WindowSeams seams_;
  double scale_ = 1.0;
  bool busy_ = false;
  bool shownBefore_ = false;
  QMenuBar* menuBar_ = nullptr;
  QWidget* designArea_ = nullptr;
  std::array<QWidget*, kControlCount> widgets_{};
  std::array<QAction*, kMenuCommandCount> menuActions_{};
  std::array<QAction*, RecentFiles::kMost> recentActions_{};

  LazyMapWindow mapWindow_;
  WindowModel model_;
};

}  // namespace tilewright
