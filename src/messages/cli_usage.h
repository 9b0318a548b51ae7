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

// Two options that exclude each other, such as --add and --remove.
std::string NotTogetherProblem(std::string_view one, std::string_view other);

// The request: `add`, `remove` and `on` are the names of its options.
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

// The limits of where a request lands. The area: four whole numbers from 0, X0,Y0,X1,Y1, given
// once, with Y0 no greater than Y1 (`typed` is the whole value); the owners: civilizations from 0
// to `largest` or 'none'; the landmasses: numbers from 0 to `largest`.
std::string AreaProblem(std::string_view option, std::string_view typed);
std::string AreaRowsProblem(std::string_view option, std::string_view typed);
std::string AreaTwiceProblem(std::string_view option);
std::string OwnerProblem(std::string_view option, std::string_view typed, int largest);
std::string LandmassProblem(std::string_view option, std::string_view typed, int largest);

// The picture's scale, a whole number from 1 to `largest`.
std::string ScaleProblem(std::string_view option, std::string_view typed, int largest);

}  // namespace tilewright
