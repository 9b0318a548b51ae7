#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/display_check.h"
#include "window/frm_main.h"

int main(int argc, char* argv[]) {
  if (const auto message = tilewright::MissingDisplayMessage()) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 1;
  }
  tilewright::DisplayStartGuard guard;
  QApplication app(argc, argv);
  guard.Release();
  QApplication::setApplicationName(QStringLiteral("Tilewright"));
  QApplication::setApplicationVersion(QStringLiteral(TILEWRIGHT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("tilewright"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tilewright.png")));

  tilewright::FrmMain window;
  window.show();
  return QApplication::exec();
}
