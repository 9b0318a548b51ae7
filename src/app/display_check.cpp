/*
 * Checks for a display before the toolkit starts, and guards the toolkit's own start.
 * MissingDisplayMessage looks only at environment variables. DisplayStartGuard installs a handler
 * that stores every toolkit message in a file-level list; on a fatal message it prints the one
 * line of UnreachableDisplayMessage and exits with 1. Release must be called once the toolkit is
 * up: it puts back the earlier handler and replays the stored messages through it, in the order
 * they came.
 */
#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace tilewright {
namespace {

// A variable set to the empty string counts as unset.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Keeps its own copies of the context's strings, so that a QMessageLogContext can be rebuilt from
// them in Release.
struct HeldMessage {
  QtMsgType Type;
  QByteArray File;
  int Line;
  QByteArray Function;
  QByteArray Category;
  QString Text;
};

// Non-null only while a guard holds the handler, so a second Release, or the destructor after
// Release, does nothing.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The toolkit is about to abort: nothing is set up yet that needs an orderly exit.
    std::fprintf(stderr, "%s\n", UnreachableDisplayMessage().c_str());
    std::fflush(stderr);
    // Ending the program inside the handler means the toolkit never returns from it to its own
    // abort.
    std::_Exit(1);
  }
  heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<std::string> MissingDisplayMessage() {
  // An explicit platform choice (offscreen, wayland, ...) is the user's business.
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return std::nullopt;
  return std::string(
      "Tilewright needs a graphical display, and none is available (DISPLAY is not set); "
      "start it from a desktop session or under xvfb-run.");
}

std::string UnreachableDisplayMessage() {
  std::string settings;
  // Example: with only DISPLAY set to :1, the parenthesis reads "DISPLAY=:1"; several names are
  // joined with ", ".
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!IsSet(name)) continue;
    if (!settings.empty()) settings += ", ";
    settings += std::string(name) + "=" + std::getenv(name);
  }
  return "Tilewright needs a graphical display, and the one set cannot be opened (" + settings +
         "); start it from a desktop session or under xvfb-run.";
}

DisplayStartGuard::DisplayStartGuard() { previousHandler = qInstallMessageHandler(HoldMessage); }

DisplayStartGuard::~DisplayStartGuard() { Release(); }

void DisplayStartGuard::Release() {
  if (previousHandler == nullptr) return;
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(held.File.constData(), held.Line, held.Function.constData(),
                                     held.Category.constData());
    // Each message goes to the handler just restored, in the order in which it was held.
    qt_message_output(held.Type, context, held.Text);
  }
  heldMessages.clear();
}

}  // namespace tilewright
