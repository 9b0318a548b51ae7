/*
 * Builds the window's messages straight from Qt strings. Each function takes a bare file name
 * already cut from its path and splices it into a fixed English sentence. A failure outside the
 * kinds given their own wording falls back to one shared "unexpected error" form, which carries
 * the failure's number and description.
 */
#include "window/messages.h"

#include "editing/map_settings.h"

namespace tilewright {
namespace {

// All four arguments are filled in one pass, so a "%" inside the file name or description is never
// taken for a placeholder.
QString UnexpectedError(const Failure& failure, const QString& whileDoing, const QString& bareName) {
  return QStringLiteral("An unexpected error (#%1) occurred while %2 %3.\n\n%4")
      .arg(QString::number(failure.Number), whileDoing, bareName, QString::fromStdString(failure.Description));
}

}  // namespace

// lastIndexOf gives -1 when there is no backslash, so mid(0) returns the whole path;
// "C:\maps\a.sav" gives "a.sav".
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
      // Only a missing file has its own wording; every other load failure takes the
      // unexpected-error form.
      if (outcome.Problem.Kind == FailureKind::NotFound) {
        return bareName + QStringLiteral(" was not found.");
      }
      return UnexpectedError(outcome.Problem, QStringLiteral("loading"), bareName);
  }
  // Reached only for a Result outside the listed kinds.
  return std::nullopt;
}

QString TooManyMapsMessage(const QString& bareName, std::int16_t maps) {
  static_assert(kMostMaps == 4, "the message spells the limit out");
  return QStringLiteral("%1 holds %2 maps; Tilewright edits files of at most four maps.").arg(bareName).arg(maps);
}

QString SaveFailureMessage(const QString& bareName, const Failure& failure) {
  return UnexpectedError(failure, QStringLiteral("saving"), bareName);
}

}  // namespace tilewright
