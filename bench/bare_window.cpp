// The yardstick for the program's start-up: a bare Qt window holding the same kinds of controls
// as the main window (labels, a read-only line edit, push buttons, a tab bar, a group box, a
// combo and two multi-select lists) at about the same places, below the same menu bar (four
// menus, their commands with their shortcuts, an empty submenu), and nothing else: no design
// scale worked out from the fonts, no colours, no file dialog, no icon, no settings read. Esc
// ends it. With --empty it shows an empty window of the same size instead.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>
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

void AddMenus(QMenuBar& bar) {
  QMenu* file = bar.addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  QMenu* recent = file->addMenu(QStringLiteral("Open &Recent"));
  for (int i = 0; i < 8; ++i) recent->addAction(QString())->setVisible(false);
  file->addAction(QStringLiteral("E&xit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  QMenu* edit = bar.addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Undo Apply"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  edit->addAction(QStringLiteral("&Redo Apply"))
      ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  QAction* map = bar.addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("&Map"));
  map->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
  map->setCheckable(true);
  QMenu* help = bar.addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Help"))->setShortcut(QKeySequence(QStringLiteral("F1")));
  help->addAction(QStringLiteral("&About Tilewright"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc > 1 && std::strcmp(argv[1], "--empty") == 0) {
    window.setFixedSize(329, 361);
  } else {
    // The controls in a part of the design's size, below the menu bar.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QMenuBar(&window);
    AddMenus(*bar);
    layout->setMenuBar(bar);
    auto* design = new QWidget(&window);
    design->setFixedSize(329, 361);
    AddControls(*design);
    layout->addWidget(design);
  }
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
  window.show();
  return QApplication::exec();
}
