#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

#include "messages/display_name.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/report.h"
#include "editing/row_names.h"
#include "picture/pixel_layout.h"

namespace tilewright::cli {
namespace {

struct Option {
  std::string_view Name;
  bool TakesValue;
};

// Reads GNU-style arguments: options anywhere, "--name value" or "--name=value", and "--"
// before file names that begin with a hyphen. `onOption` returns an error text or nothing.
using OptionHandler = std::function<std::string(std::string_view name, const std::string& value)>;

Parsed Scan(const std::vector<std::string>& arguments, std::initializer_list<Option> options,
            std::vector<std::string>& files, const OptionHandler& onOption) {
  Parsed parsed;
  bool onlyFiles = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
      // No file has the empty name: it is a slip on the command line, as the window program says.
      if (argument.empty() && parsed.Error.empty()) parsed.Error = "a FILE name is empty";
      files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      onlyFiles = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      parsed.Help = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const Option* option = nullptr;
    for (const Option& known : options) {
      if (known.Name == name) option = &known;
    }
    if (option == nullptr) {
      if (parsed.Error.empty()) parsed.Error = "unknown option " + ShellQuoted(name);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!option->TakesValue) {
        if (parsed.Error.empty()) parsed.Error = "'" + std::string(name) + "' takes no value";
        continue;
      }
      value = argument.substr(equals + 1);
    } else if (option->TakesValue) {
      if (at + 1 == arguments.size()) {
        if (parsed.Error.empty()) parsed.Error = "'" + std::string(name) + "' needs a value";
        continue;
      }
      value = arguments[++at];
    }
    if (std::string error = onOption(name, value); !error.empty() && parsed.Error.empty()) {
      parsed.Error = std::move(error);
    }
  }
  if (parsed.Error.empty() && files.empty()) parsed.Error = "no FILE given";
  return parsed;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Splits a comma-separated value and hands on each item; an error text for an empty item, which
// `itemIs` says what it should have been ("name", "number").
std::string EachItem(std::string_view option, std::string_view value, std::string_view itemIs,
                     const std::function<std::string(std::string_view item)>& onItem) {
  if (Trimmed(value).empty()) return "'" + std::string(option) + "' needs a value";
  while (true) {
    const std::size_t comma = value.find(',');
    const std::string_view item = Trimmed(value.substr(0, comma));
    if (item.empty()) return "'" + std::string(option) + "' has an empty " + std::string(itemIs) + " in its list";
    if (std::string error = onItem(item); !error.empty()) return error;
    if (comma == std::string_view::npos) return {};
    value.remove_prefix(comma + 1);
  }
}

std::string JoinedTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += ", ";
    joined += text;
  }
  return joined;
}

std::string AddRows(std::string_view option, std::string_view value, std::set<int>& rows, bool improvements) {
  return EachItem(option, value, "name", [&](std::string_view name) -> std::string {
    const std::optional<int> row = improvements ? ApplyRowNamed(name) : ImproveRowNamed(name);
    if (row) {
      rows.insert(*row);
      return {};
    }
    if (improvements) {
      return "unknown improvement " + ShellQuoted(name) + "; the improvements are: " + JoinedTexts(AllApplyRows());
    }
    return "unknown kind of tile " + ShellQuoted(name) + "; the kinds are: " + JoinedTexts(AllImproveRows());
  });
}

// "all", in any case.
bool IsAll(std::string_view text) {
  constexpr std::string_view kAll = "all";
  return text.size() == kAll.size() && std::equal(text.begin(), text.end(), kAll.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// With `every`, "all" is taken too, and sets it.
std::string AddMaps(std::string_view value, std::set<int>& maps, bool* every = nullptr) {
  return EachItem("--map", value, "number", [&](std::string_view item) -> std::string {
    if (every != nullptr && IsAll(item)) {
      *every = true;
      return {};
    }
    const std::string_view takes = every != nullptr ? "map numbers from 1 or 'all'" : "map numbers from 1";
    int number = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    if (error != std::errc() || end != item.data() + item.size() || number < 1) {
      return "'--map' takes " + std::string(takes) + ", not " + ShellQuoted(item);
    }
    maps.insert(number);
    return {};
  });
}

// The request that edit carries out and picture marks: (--add|--remove) IMPROVEMENTS --on KINDS.
class ChangeOptions {
 public:
  explicit ChangeOptions(EditRequest& request) : request_(request) {}

  // Takes one of the request's options, giving an error text or the empty text; nothing when
  // `name` is not one of them.
  std::optional<std::string> Take(std::string_view name, const std::string& value) {
    if (name == "--add" || name == "--remove") {
      (name == "--add" ? add_ : remove_) = true;
      return AddRows(name, value, request_.ApplyRows, true);
    }
    if (name == "--on") {
      on_ = true;
      return AddRows(name, value, request_.ImproveRows, false);
    }
    return std::nullopt;
  }

  bool AnyGiven() const { return add_ || remove_ || on_; }

  // Settles the choice; the error text when the request is not whole.
  std::string Finish() {
    request_.Choice = remove_ ? AddOrRemove::Remove : AddOrRemove::Add;
    if (add_ && remove_) return "'--add' and '--remove' cannot be given together";
    if (!add_ && !remove_) return "say what to do: '--add IMPROVEMENTS' or '--remove IMPROVEMENTS'";
    if (!on_) return "say on which tiles: '--on KINDS'";
    return {};
  }

 private:
  EditRequest& request_;
  bool add_ = false;
  bool remove_ = false;
  bool on_ = false;
};

std::string ReadScale(std::string_view value, int& scale) {
  const std::string_view text = Trimmed(value);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || scale < 1 ||
      scale > picture::kLargestScale) {
    return "'--scale' takes a whole number from 1 to " + std::to_string(picture::kLargestScale) + ", not '" +
           std::string(value) + "'";
  }
  return {};
}

}  // namespace

Parsed ParseInfo(const std::vector<std::string>& arguments, InfoRequest& request) {
  return Scan(arguments, {{"--json", false}}, request.Files, [&](std::string_view, const std::string&) {
    request.Json = true;
    return std::string();
  });
}

Parsed ParseEdit(const std::vector<std::string>& arguments, EditRequest& request) {
  ChangeOptions change(request);
  Parsed parsed = Scan(
      arguments, {{"--add", true}, {"--remove", true}, {"--on", true}, {"--map", true}, {"--dry-run", false}},
      request.Files, [&](std::string_view name, const std::string& value) -> std::string {
        if (std::optional<std::string> taken = change.Take(name, value)) return *taken;
        if (name == "--map") return AddMaps(value, request.Maps);
        request.DryRun = true;
        return {};
      });
  std::string incomplete = change.Finish();
  if (parsed.Error.empty()) parsed.Error = std::move(incomplete);
  return parsed;
}

Parsed ParsePicture(const std::vector<std::string>& arguments, PictureRequest& request) {
  ChangeOptions change(request.Edit);
  bool everyMap = false;
  Parsed parsed = Scan(arguments,
                       {{"--add", true}, {"--remove", true}, {"--on", true}, {"--map", true}, {"-o", true},
                        {"--output", true}, {"--scale", true}, {"--cities", false}},
                       request.Edit.Files, [&](std::string_view name, const std::string& value) -> std::string {
                         if (std::optional<std::string> taken = change.Take(name, value)) return *taken;
                         if (name == "--map") return AddMaps(value, request.Edit.Maps, &everyMap);
                         if (name == "-o" || name == "--output") {
                           request.Output = value;
                           return value.empty() ? "'" + std::string(name) + "' needs a value" : std::string();
                         }
                         if (name == "--scale") return ReadScale(value, request.Scale);
                         request.Cities = true;
                         return {};
                       });
  if (!parsed.Error.empty()) return parsed;
  if (request.Edit.Files.size() > 1) {
    parsed.Error = "'picture' draws one FILE at a time";
  } else if (everyMap && !request.Edit.Maps.empty()) {
    parsed.Error = "'--map all' cannot be given with map numbers";
  } else if (change.AnyGiven()) {
    parsed.Error = change.Finish();
    request.Marks = true;
  }
  if (!everyMap && request.Edit.Maps.empty()) request.Edit.Maps = {1};
  return parsed;
}

std::optional<int> SettledByParsing(const Parsed& parsed, std::ostream& out, std::ostream& err) {
  if (parsed.Help) {
    out << HelpText();
    return kExitOk;
  }
  if (!parsed.Error.empty()) {
    ReportUsageError(err, parsed.Error);
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace tilewright::cli
