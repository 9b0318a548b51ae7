// The yardstick for the program's start-up: a bare Qt window holding the same kinds of controls
// as the main window (labels, a read-only line edit, push buttons, a tab bar, a group box, a
// combo and two multi-select lists) at about the same places, and nothing else: no design scale
// worked out from the fonts, no colours, no file dialog, no icon. Esc ends it. With --empty it
// shows an empty window of the same size instead.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>
#include <cstring>

namespace {

void AddControls(QWidget& window) {
  auto* label = new QLabel(QStringLiteral("Civilization II savegame:"), &window);
  label->setGeometry(8, 8, 161, 17);
  auto* path = new QLineEdit(&window);
  path->setReadOnly(true);
  path->setGeometry(8, 24, 233, 21);
  (new QPushButton(QStringLiteral("Browse..."), &window))->setGeometry(248, 22, 73, 25);
  auto* tabs = new QTabBar(&window);
  tabs->setGeometry(8, 56, 313, 25);
  tabs->hide();

  auto* frame = new QGroupBox(QStringLiteral("Edit tile improvements"), &window);
  frame->setGeometry(8, 80, 313, 233);
  auto* combo = new QComboBox(frame);
  combo->addItem(QStringLiteral("Add"));
  combo->addItem(QStringLiteral("Remove"));
  combo->setGeometry(16, 24, 73, 21);
  (new QLabel(QStringLiteral("..."), frame))->setGeometry(88, 28, 17, 17);
  (new QLabel(QStringLiteral("to all ..."), frame))->setGeometry(176, 28, 81, 17);
  for (const int left : {16, 176}) {
    auto* list = new QListWidget(frame);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setGeometry(left, 56, 113, 160);
  }

  int left = 8;
  for (const char* text : {"OK", "Cancel", "Apply", "Help"}) {
    (new QPushButton(QString::fromLatin1(text), &window))->setGeometry(left, 328, 73, 25);
    left += 80;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc < 2 || std::strcmp(argv[1], "--empty") != 0) AddControls(window);
  window.setFixedSize(329, 361);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
  window.show();
  return QApplication::exec();
}
