#include "window/message_texts.h"

#include "editing/map_settings.h"

// Messages are joined from their parts, never filled in with QString::arg: a file name may hold
// "%1" itself, and a second arg() would read it as a placeholder.

namespace tilewright {
namespace {

QString UnexpectedError(const Failure& failure, const QString& whileDoing, const QString& bareName) {
  return QStringLiteral("An unexpected error (#") + QString::number(failure.Number) +
         QStringLiteral(") occurred while ") + whileDoing + QLatin1Char(' ') + bareName + QStringLiteral(".\n\n") +
         QString::fromStdString(failure.Description);
}

}  // namespace

QString BareFileName(const QString& path) {
  // Only a backslash separates: a slash or colon stays part of the name.
  return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

std::optional<QString> LoadMessage(const QString& bareName, const LoadOutcome& outcome) {
  switch (outcome.Result) {
    case LoadOutcome::Kind::Loaded:
      return std::nullopt;
    case LoadOutcome::Kind::NotValid:
      return bareName + QStringLiteral(" is not a valid Civilization II savegame or scenario.");
    case LoadOutcome::Kind::UnknownVersion:
      return bareName + QStringLiteral(" has an unknown Civilization II version number.");
    case LoadOutcome::Kind::LoadFailed:
      if (outcome.Problem.Kind == FailureKind::NotFound) {
        return bareName + QStringLiteral(" was not found.");
      }
      return UnexpectedError(outcome.Problem, QStringLiteral("loading"), bareName);
  }
  return std::nullopt;
}

QString TooManyMapsMessage(const QString& bareName, std::int16_t maps) {
  static_assert(kMostMaps == 4, "the message spells the limit out");
  return bareName + QStringLiteral(" holds ") + QString::number(maps) +
         QStringLiteral(" maps; Tilewright edits files of at most four maps.");
}

QString SaveFailureMessage(const QString& bareName, const Failure& failure) {
  return UnexpectedError(failure, QStringLiteral("saving"), bareName);
}

}  // namespace tilewright
