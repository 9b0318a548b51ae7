#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "app/command_line.h"
#include "app/display_check.h"
#include "window/frm_main.h"

int main(int argc, char* argv[]) {
  const tilewright::CommandLine command = tilewright::ParseCommandLine(argc, argv);
  if (command.ExitCode) {
    std::fprintf(*command.ExitCode == 0 ? stdout : stderr, "%s\n", command.Answer.c_str());
    return *command.ExitCode;
  }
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
  if (!command.File.isEmpty()) {
    // Once the window is up, exactly as if the user had chosen the file with Browse...
    QTimer::singleShot(0, &window, [&window, file = command.File] { window.LoadCommand(file); });
  }
  return QApplication::exec();
}
