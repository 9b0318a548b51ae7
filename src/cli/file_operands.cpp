#include "cli/file_operands.h"

#include "cli/display_name.h"

namespace tilewright::cli {

std::vector<FileOperand> FileOperands(const std::vector<std::string>& arguments) {
  std::vector<FileOperand> operands;
  for (const std::string& argument : arguments) operands.push_back({argument, DisplayName(argument)});
  return operands;
}

}  // namespace tilewright::cli
