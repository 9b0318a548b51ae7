#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "editing/request.h"

namespace tilewright::cli {

// tilewright-cli info [--json] FILE...
struct InfoRequest {
  std::vector<std::string> Files;
  bool Json = false;
};

// tilewright-cli edit FILE... (--add|--remove) IMPROVEMENTS --on KINDS [--map N]... [--dry-run]
//                     [--area X0,Y0,X1,Y1] [--owner N[,M]|none]... [--landmass N[,M]]...
//                     [--river|--no-river]
struct EditRequest {
  std::vector<std::string> Files;
  Request Change;       // the same request on every map it is carried out on
  std::set<int> Maps;   // numbered from 1; empty for every map
  bool DryRun = false;
};

// tilewright-cli picture FILE [--map N|all] [-o OUT] [--scale K] [--cities]
//                        [(--add|--remove) IMPROVEMENTS --on KINDS [the limits, as edit takes them]]
struct PictureRequest {
  // The file, the maps and the request, in the edit's terms: Edit.Files holds the one FILE;
  // Edit.Maps the maps to draw, empty for every map (map 1 when none was named); the rows and the
  // limits are empty when no request was given.
  EditRequest Edit;
  bool Marks = false;  // a request was given: its tiles are marked
  bool Cities = false;
  std::optional<std::string> Output;
  int Scale = 4;
};

// The help was asked for.
struct HelpAsked {};
// The command line is wrong: what is wrong, worded, without the program's name.
struct UsageError {
  std::string Problem;
};
// What a command line gives instead of a request.
using NoRequest = std::variant<HelpAsked, UsageError>;

// What reading a command's arguments (those after its name) gives: its request, or the help, or
// the first thing wrong.
template <class Request>
using Parsed = std::variant<Request, NoRequest>;

Parsed<InfoRequest> ParseInfo(const std::vector<std::string>& arguments);
Parsed<EditRequest> ParseEdit(const std::vector<std::string>& arguments);
Parsed<PictureRequest> ParsePicture(const std::vector<std::string>& arguments);

// Prints the help to `out`, or the usage error to `err`, and gives the exit code.
int Answer(const NoRequest& answer, std::ostream& out, std::ostream& err);

}  // namespace tilewright::cli
