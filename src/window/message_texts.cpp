#include "window/message_texts.h"

#include "editing/map_settings.h"
#include "savefile/outcome_messages.h"

// The wording lives in the core, shared with the command-line program; the window only carries
// it across as UTF-8.

namespace tilewright {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString BareFileName(const QString& path) { return FromUtf8(BareFileName(Utf8(path))); }

std::optional<QString> LoadMessage(const QString& bareName, const LoadOutcome& outcome) {
  if (const std::optional<std::string> message = LoadMessage(Utf8(bareName), outcome)) return FromUtf8(*message);
  return std::nullopt;
}

QString TooManyMapsMessage(const QString& bareName, std::int16_t maps) {
  return FromUtf8(TooManyMapsMessage(Utf8(bareName), maps));
}

QString SaveFailureMessage(const QString& bareName, const Failure& failure) {
  return FromUtf8(SaveFailureMessage(Utf8(bareName), failure));
}

}  // namespace tilewright
