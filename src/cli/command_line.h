#pragma once

#include <set>
#include <string>
#include <vector>

#include "editing/map_settings.h"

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

// What reading a command's arguments gave: a request, a wish for help, or a usage error.
struct Parsed {
  bool Help = false;
  std::string Error;  // empty when the arguments are good
};

Parsed ParseInfo(const std::vector<std::string>& arguments, InfoRequest& request);
Parsed ParseEdit(const std::vector<std::string>& arguments, EditRequest& request);

}  // namespace tilewright::cli
