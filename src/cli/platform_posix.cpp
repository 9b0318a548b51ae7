#include "cli/platform.h"

namespace tilewright::cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

std::filesystem::path PathFromArgument(const std::string& argument) { return std::filesystem::path(argument); }

std::string ArgumentFromPath(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path PathToOpen(const std::string& argument) { return PathFromArgument(argument); }

// The shell has expanded any wildcards; what is left of them is part of a name.
std::vector<std::string> NamesOfOperand(const std::string& operand) { return {operand}; }

void PrepareConsole() {}

}  // namespace tilewright::cli
