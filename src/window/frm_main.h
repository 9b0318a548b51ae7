#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "editing/map_settings.h"
#include "savefile/save_file.h"
#include "window/file_chooser.h"
#include "window/message_sink.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tilewright {

class MapTabStrip;

// What the window reaches the outside world through. Left empty, the program's real ones are
// used: the platform's file dialog, message boxes and files on disk.
struct WindowSeams {
  std::unique_ptr<FileChooser> Chooser;
  std::unique_ptr<MessageSink> Messages;
  std::shared_ptr<FileOpener> Files;
};

// The program's one window. It holds the loaded save file, the four per-map requests and the
// controls, and every behaviour starts in one of its control handlers.
class FrmMain : public QWidget {
  Q_OBJECT

 public:
  explicit FrmMain(WindowSeams seams = {});
  ~FrmMain() override;

  // Brings the whole window into line with a file of `Number` maps at `File`, or with no file
  // when given the empty text and 0.
  void UpdateSettings(const QString& File, std::int16_t Number);

  // Loads a file as Browse... does once the user has chosen it.
  void LoadCommand(const QString& File);

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return settings_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A file dropped on the window loads as Browse... loads it (frm_main_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building the window (its Load event).
  void CreateControls();
  double MeasureScale();
  void PlaceControls();
  void SetFocusOrder();
  void ConnectHandlers();

  // Enable rule: the Change event of txtFile.
  void OnFileTextChanged();
  void FillLists(std::int16_t Number);
  void AddMapTabs(std::int16_t Number);

  // Per-map requests.
  static QString ToFromText(AddOrRemove choice);
  int CurrentMapNumber() const;
  void OnAddRemoveClick();
  void OnApplyListClick();
  void OnImproveListClick();
  void OnTabClick(int index);
  void ClearListSelections();
  // Tells, on the Apply button, how many tiles Apply would change now.
  void ShowApplyPreview();

  // Commands.
  void BrowseCommand();
  bool ApplyCommand();
  void OkCommand();
  void CancelCommand();
  void HelpCommand();

  WindowSeams seams_;
  SaveFile save_;
  Settings settings_;
  double scale_ = 1.0;

  QLabel* lblFile_ = nullptr;
  QLineEdit* txtFile_ = nullptr;
  QPushButton* cmdBrowse_ = nullptr;
  MapTabStrip* tabMaps_ = nullptr;
  QGroupBox* fraImprove_ = nullptr;
  QComboBox* cboAddRemove_ = nullptr;
  QLabel* lblApply_ = nullptr;
  QLabel* lblToFrom_ = nullptr;
  QListWidget* lstApply_ = nullptr;
  QListWidget* lstImprove_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdApply_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
};

}  // namespace tilewright
