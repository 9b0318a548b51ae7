#pragma once

#include <set>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/map_request.h"

namespace tilewright::cli {

// tilewright-cli info [--json] FILE...
struct InfoRequest {
  std::vector<std::string> Files;
  bool Json = false;
};

// tilewright-cli edit FILE... (--add|--remove) IMPROVEMENTS --on KINDS [--map N]... [--dry-run]
struct EditRequest {
  std::vector<std::string> Files;
  AddOrRemove Choice = AddOrRemove::Add;
  std::set<int> ApplyRows;    // rows of lstApply: what to add or remove
  std::set<int> ImproveRows;  // rows of lstImprove: which tiles
  std::set<int> Maps;         // numbered from 1; empty for every map
  bool DryRun = false;
};

// tilewright-cli picture FILE [--map N|all] [-o OUT] [--scale K] [--cities]
//                        [(--add|--remove) IMPROVEMENTS --on KINDS]
struct PictureRequest {
  // The file, the maps and the request, in the edit's terms: Edit.Files holds the one FILE;
  // Edit.Maps the maps to draw, empty for every map (map 1 when none was named); the rows are
  // empty when no request was given.
  EditRequest Edit;
  bool Marks = false;  // a request was given: its tiles are marked
  bool Cities = false;
  std::optional<std::string> Output;
  int Scale = 4;
};

// What reading a command's arguments gave: a request, a wish for help, or a usage error.
struct Parsed {
  bool Help = false;
  std::string Error;  // empty when the arguments are good
};

// When parsing alone settles the command (help asked for, or a wrong command line), prints what
// it must and gives the exit code; nothing when the command goes on.
std::optional<int> SettledByParsing(const Parsed& parsed, std::ostream& out, std::ostream& err);

Parsed ParseInfo(const std::vector<std::string>& arguments, InfoRequest& request);
Parsed ParseEdit(const std::vector<std::string>& arguments, EditRequest& request);
Parsed ParsePicture(const std::vector<std::string>& arguments, PictureRequest& request);

}  // namespace tilewright::cli
