#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editing/improvement_rows.h"
#include "messages/picture_legend.h"

namespace tilewright {

// What tilewright-cli says of its own command line: its help, its version, and what is wrong
// with a command line, without the program's name in front.

inline constexpr std::string_view kCliProgramName = "tilewright-cli";

// What --help prints: the commands, their options, the names of the lists' rows, the pictures'
// colours and the exit codes.
std::string CliHelpText(const PictureColours& colours);
// What --version prints.
std::string CliVersionText(std::string_view version);
// The line under a usage problem.
std::string CliHelpPointer();

// The command.
std::string NoCommandProblem();
std::string UnknownCommandProblem(std::string_view typed);

// The files.
std::string NoFileProblem();
// 'picture' given several.
std::string OneFileToDrawProblem();

// The request: `add`, `remove` and `on` are the names of its options.
std::string AddAndRemoveProblem(std::string_view add, std::string_view remove);
std::string NoChangeProblem(std::string_view add, std::string_view remove);
std::string NoKindsProblem(std::string_view on);
std::string UnknownImprovementProblem(std::string_view typed);
std::string UnknownKindProblem(std::string_view typed);
// An item of a comma-separated list that is empty; `item` says what it should have been
// ("name", "number").
std::string EmptyItemProblem(std::string_view option, std::string_view item);

// The maps: `orAll` when the command takes "all" too.
std::string MapNumberProblem(std::string_view option, std::string_view typed, bool orAll);
std::string AllWithNumbersProblem(std::string_view option);

// The picture's scale, a whole number from 1 to `largest`.
std::string ScaleProblem(std::string_view option, std::string_view typed, int largest);

}  // namespace tilewright
