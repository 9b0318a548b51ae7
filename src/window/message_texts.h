#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "savefile/failure.h"
#include "savefile/load_outcome.h"

namespace tilewright {

// The name used in messages: what follows the last backslash of the path, or the whole path.
QString BareFileName(const QString& path);

// The message for a load that did not succeed; nothing for a Loaded outcome.
std::optional<QString> LoadMessage(const QString& bareName, const LoadOutcome& outcome);

// Files of more than four maps have no request record for their fifth map.
QString TooManyMapsMessage(const QString& bareName, std::int16_t maps);

QString SaveFailureMessage(const QString& bareName, const Failure& failure);

}  // namespace tilewright
