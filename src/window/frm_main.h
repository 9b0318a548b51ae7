#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "window_model/map_settings.h"
#include "savefile/byte_file.h"
#include "window/file_chooser.h"
#include "window/message_sink.h"
#include "window_model/window_model.h"
#include "window_model/window_view.h"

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

// The program's one window, drawn with Qt Widgets. What it does is the window model's: this
// face draws the controls, forwards the user's actions to the model and shows what it is told.
class FrmMain final : public QWidget, private WindowView {
  Q_OBJECT

 public:
  explicit FrmMain(WindowSeams seams = {});
  ~FrmMain() override;

  // Brings the whole window into line with a file of `mapCount` maps at `file`, or with no file
  // when given the empty text and 0.
  void UpdateSettings(const QString& file, std::int16_t mapCount);

  // Loads a file as Browse... does once the user has chosen it; so do a file given on the
  // command line and a file dropped on the window.
  void LoadCommand(const std::filesystem::path& file) { model_.LoadCommand(file); }
  void LoadCommand(const QString& file);

  // The four per-map requests. No control shows them all at once, so tests read them here.
  const Settings& MapRequests() const { return model_.MapRequests(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A file dropped on the window loads as Browse... loads it (frm_main_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building the window.
  void CreateControls();
  double MeasureScale();
  void PlaceControls();
  void SetFocusOrder();
  void ForwardEvents();

  QWidget* Widget(Control control) const;
  QListWidget* List(Control list) const;

  // WindowView: what the model tells the window to show.
  void SetText(Control control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetFieldColour(Control control, FieldColour colour) override;
  void SetComboChoice(int index) override;
  void SetRows(Control list, const std::vector<std::string>& rows) override;
  void SetSelectedRows(Control list, const std::vector<int>& rows) override;
  void ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) override;
  void SetApplyPreview(std::string_view text) override;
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

  WindowModel model_;
};

}  // namespace tilewright
