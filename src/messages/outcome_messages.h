#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "savefile/failure.h"
#include "savefile/load_outcome.h"

namespace tilewright {

// The sentences that tell a user how a load or a save of one file went, shared by every front
// end. `name` is the file as the front end names it. The texts are built by joining the parts,
// so nothing in a file name is ever read as a placeholder.

// Each failure reads as its row of the table of failures says (failure_table.cpp): as what
// happened, or as an unexpected error with its number and what the system said.

// The message for a load that did not succeed; nothing for a Loaded outcome.
std::optional<std::string> LoadMessage(std::string_view name, const LoadOutcome& outcome);

// The window's refusal of a file with more maps than it keeps requests for.
std::string TooManyMapsMessage(std::string_view name, int maps);

// The message for a write-back that failed.
std::string SaveFailureMessage(std::string_view name, const Failure& failure);

}  // namespace tilewright
