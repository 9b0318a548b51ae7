#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <deque>
#include <memory>
#include <ostream>

#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window/frm_main.h"
#include "window/map_tab_strip.h"

// Failed expectations show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tilewright::testing {

// A message the window showed, and whether the busy cursor was still up at that moment.
struct ShownMessage {
  bool Warning;
  QString Text;
  bool BusyCursor;
};

struct WindowLog {
  std::deque<QString> NextChoices;  // what the file chooser answers, in turn ("" cancels)
  int ChooserShown = 0;
  std::vector<ShownMessage> Messages;
  std::vector<bool> BusyWhileOpening;  // the cursor as each file was opened
};

// A window wired to test doubles, with its controls at hand by their names.
class WindowTest : public ::testing::Test {
 public:
  WindowTest();
  ~WindowTest() override;

  template <class Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QListWidget* LstApply() const { return Find<QListWidget>("lstApply"); }
  QListWidget* LstImprove() const { return Find<QListWidget>("lstImprove"); }
  QComboBox* CboAddRemove() const { return Find<QComboBox>("cboAddRemove"); }
  QLineEdit* TxtFile() const { return Find<QLineEdit>("txtFile"); }
  QLabel* LblToFrom() const { return Find<QLabel>("lblToFrom"); }
  MapTabStrip* TabMaps() const { return Find<MapTabStrip>("tabMaps"); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

  // Real input, as a user gives it.
  void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});
  void ClickTab(int mapNumber);
  void ChooseInCombo(int index);
  void Click(const char* buttonName);
  // A key pressed on the keyboard: it goes to an open popup first, else to the focused control.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // The object name of the control that has the keyboard focus.
  static QString FocusName();

  // Whether the window holds a save file open, seen from the files it has opened.
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  // The rows selected in a list, as an IndexList text.
  static std::string Selected(const QListWidget* list);

  // Shows the window and waits until it is exposed and active.
  void ShowWindow();

  std::filesystem::path WriteSave(const std::string& name, const SaveShape& shape);

  TempDir dir_;
  std::shared_ptr<WindowLog> log_ = std::make_shared<WindowLog>();
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::unique_ptr<FrmMain> window_;
};

}  // namespace tilewright::testing
