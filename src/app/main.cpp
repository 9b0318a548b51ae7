#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "display_check.h"

int main(int argc, char* argv[]) {
  if (const auto message = tilewright::MissingDisplayMessage()) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tilewright"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Tilewright"));
  window.show();
  return QApplication::exec();
}
