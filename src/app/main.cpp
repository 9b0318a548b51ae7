/*
 * Starts the Qt program. It answers help, version or a command-line mistake without any display,
 * refuses early when no display is set, and creates the application under a DisplayStartGuard, so
 * that an unreachable display gives one line and exit code 1. Then it names the application, opens
 * the main window, loads any given file once the window is shown, and runs the event loop.
 */
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "window/frm_main.h"
#include "window_model/command_line.h"

int main(int argc, char* argv[]) {
  const tilewright::CommandLine command =
      tilewright::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), TILEWRIGHT_VERSION);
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
  // Released at once, so that later toolkit messages go out as usual.
  guard.Release();
  QApplication::setApplicationName(QStringLiteral("Tilewright"));
  QApplication::setApplicationVersion(QStringLiteral(TILEWRIGHT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("tilewright"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tilewright.png")));

  tilewright::FrmMain window;
  if (!command.File.empty()) window.LoadWhenShown(command.File);
  window.show();
  return QApplication::exec();
}
