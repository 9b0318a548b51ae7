/*
 * Expands each FILE argument, in order, into the names it stands for. An argument that gives no
 * name still yields one operand carrying a refusal, so commands report it instead of skipping it.
 */
#include "cli/file_operands.h"

#include "messages/display_name.h"
#include "messages/request_messages.h"
#include "cli/platform.h"

namespace tilewright::cli {

std::vector<FileOperand> FileOperands(const std::vector<std::string>& arguments) {
  std::vector<FileOperand> operands;
  for (const std::string& argument : arguments) {
    const std::vector<std::string> names = NamesOfOperand(argument);
    if (names.empty()) {
      const std::string shown = DisplayName(argument);
      operands.push_back({argument, shown, NoFileMatchesMessage(shown)});
    }
    for (const std::string& name : names) operands.push_back({name, DisplayName(name), std::nullopt});
  }
  return operands;
}

}  // namespace tilewright::cli
