#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <string_view>

#include "arguments/argument_scan.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/report.h"
#include "editing/row_names.h"
#include "editing/tile_limits.h"
#include "messages/cli_usage.h"
#include "picture/pixel_layout.h"

namespace tilewright::cli {
namespace {

// The commands, each a bit, so that an option's row names every command that takes it.
enum Command : unsigned { kInfo = 1u << 0, kEdit = 1u << 1, kPicture = 1u << 2 };

// Everything the options of any command say, as they were read. Each command makes its request
// of what it takes.
struct Given {
  Command For = kInfo;
  std::vector<std::string> Files;
  bool Json = false;
  bool Add = false;
  bool Remove = false;
  bool On = false;
  std::set<int> ApplyRows;
  std::set<int> ImproveRows;
  std::set<int> Maps;
  bool EveryMap = false;
  bool DryRun = false;
  bool Cities = false;
  std::optional<std::string> Output;
  int Scale = 4;
  // The limits of where the request lands.
  std::optional<MapArea> Area;
  std::set<int> Owners;
  std::set<int> Landmasses;
  bool River = false;
  bool NoRiver = false;

  bool AnyLimit() const { return Area || !Owners.empty() || !Landmasses.empty() || River || NoRiver; }
};

using Problem = std::optional<std::string>;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Splits a comma-separated value and hands on each item; an empty item is a problem, which
// `itemIs` says what it should have been ("name", "number").
Problem EachItem(std::string_view option, std::string_view value, std::string_view itemIs,
                 const std::function<Problem(std::string_view item)>& onItem) {
  while (true) {
    const std::size_t comma = value.find(',');
    const std::string_view item = Trimmed(value.substr(0, comma));
    if (item.empty()) return EmptyItemProblem(option, itemIs);
    if (Problem problem = onItem(item)) return problem;
    if (comma == std::string_view::npos) return std::nullopt;
    value.remove_prefix(comma + 1);
  }
}

// The rows named in `value`, by `rowNamed`; `unknown` words a name that names none.
Problem AddRows(std::string_view option, std::string_view value, std::set<int>& rows,
                std::optional<int> (*rowNamed)(std::string_view), std::string (*unknown)(std::string_view)) {
  return EachItem(option, value, "name", [&](std::string_view name) -> Problem {
    const std::optional<int> row = rowNamed(name);
    if (!row) return unknown(name);
    rows.insert(*row);
    return std::nullopt;
  });
}

// `word` (lower case), in any case.
bool IsWord(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// A whole number from `least` to `most`, the whole of `text`.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < least || number > most) {
    return std::nullopt;
  }
  return number;
}

// The names the finishing checks speak of too.
constexpr std::string_view kAdd = "--add";
constexpr std::string_view kRemove = "--remove";
constexpr std::string_view kOn = "--on";
constexpr std::string_view kMap = "--map";
constexpr std::string_view kRiver = "--river";
constexpr std::string_view kNoRiver = "--no-river";

Problem TakeAdd(Given& given, std::string_view name, std::string_view value) {
  given.Add = true;
  return AddRows(name, value, given.ApplyRows, ApplyRowNamed, UnknownImprovementProblem);
}

Problem TakeRemove(Given& given, std::string_view name, std::string_view value) {
  given.Remove = true;
  return AddRows(name, value, given.ApplyRows, ApplyRowNamed, UnknownImprovementProblem);
}

Problem TakeOn(Given& given, std::string_view name, std::string_view value) {
  given.On = true;
  return AddRows(name, value, given.ImproveRows, ImproveRowNamed, UnknownKindProblem);
}

Problem TakeMaps(Given& given, std::string_view name, std::string_view value) {
  // Only a picture takes "all": an edit without --map is already on every map it edits.
  const bool orAll = given.For == kPicture;
  return EachItem(name, value, "number", [&](std::string_view item) -> Problem {
    if (orAll && IsWord(item, "all")) {
      given.EveryMap = true;
      return std::nullopt;
    }
    const std::optional<int> number = WholeNumber(item, 1, std::numeric_limits<int>::max());
    if (!number) return MapNumberProblem(name, item, orAll);
    given.Maps.insert(*number);
    return std::nullopt;
  });
}

Problem TakeOutput(Given& given, std::string_view, std::string_view value) {
  given.Output = std::string(value);
  return std::nullopt;
}

Problem TakeScale(Given& given, std::string_view name, std::string_view value) {
  const std::optional<int> scale = WholeNumber(Trimmed(value), 1, picture::kLargestScale);
  if (!scale) return ScaleProblem(name, value, picture::kLargestScale);
  given.Scale = *scale;
  return std::nullopt;
}

Problem TakeArea(Given& given, std::string_view name, std::string_view value) {
  if (given.Area) return AreaTwiceProblem(name);
  std::vector<int> numbers;
  if (Problem problem = EachItem(name, value, "number", [&](std::string_view item) -> Problem {
        const std::optional<int> number = WholeNumber(item, 0, std::numeric_limits<int>::max());
        if (!number) return AreaProblem(name, value);
        numbers.push_back(*number);
        return std::nullopt;
      })) {
    return problem;
  }
  if (numbers.size() != 4) return AreaProblem(name, value);
  // Whether a corner lies on the map only the file can tell.
  if (numbers[1] > numbers[3]) return AreaRowsProblem(name, value);
  given.Area = MapArea{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  return std::nullopt;
}

Problem TakeOwners(Given& given, std::string_view name, std::string_view value) {
  return EachItem(name, value, "number", [&](std::string_view item) -> Problem {
    if (IsWord(item, "none")) {
      given.Owners.insert(kNoOwner);
      return std::nullopt;
    }
    const std::optional<int> owner = WholeNumber(item, 0, kLargestCivilization);
    if (!owner) return OwnerProblem(name, item, kLargestCivilization);
    given.Owners.insert(*owner);
    return std::nullopt;
  });
}

Problem TakeLandmasses(Given& given, std::string_view name, std::string_view value) {
  return EachItem(name, value, "number", [&](std::string_view item) -> Problem {
    const std::optional<int> landmass = WholeNumber(item, 0, kLargestLandmass);
    if (!landmass) return LandmassProblem(name, item, kLargestLandmass);
    given.Landmasses.insert(*landmass);
    return std::nullopt;
  });
}

// An option that takes no value and sets `flag`.
template <bool Given::*flag>
Problem Set(Given& given, std::string_view, std::string_view) {
  given.*flag = true;
  return std::nullopt;
}

// Every option of every command, each with what it does with its value: a new option is a row
// here and its handler above.
struct OptionRow {
  OptionSpelling Spelling;
  unsigned TakenBy;  // Command bits
  Problem (*Take)(Given& given, std::string_view name, std::string_view value);
};

constexpr OptionRow kOptions[] = {
    {{"--json", false}, kInfo, Set<&Given::Json>},
    {{kAdd, true}, kEdit | kPicture, TakeAdd},
    {{kRemove, true}, kEdit | kPicture, TakeRemove},
    {{kOn, true}, kEdit | kPicture, TakeOn},
    {{kMap, true}, kEdit | kPicture, TakeMaps},
    {{"--dry-run", false}, kEdit, Set<&Given::DryRun>},
    {{"-o", true}, kPicture, TakeOutput},
    {{"--output", true}, kPicture, TakeOutput},
    {{"--scale", true}, kPicture, TakeScale},
    {{"--cities", false}, kPicture, Set<&Given::Cities>},
    {{"--area", true}, kEdit | kPicture, TakeArea},
    {{"--owner", true}, kEdit | kPicture, TakeOwners},
    {{"--landmass", true}, kEdit | kPicture, TakeLandmasses},
    {{kRiver, false}, kEdit | kPicture, Set<&Given::River>},
    {{kNoRiver, false}, kEdit | kPicture, Set<&Given::NoRiver>},
};

// The command's options read from its arguments, at least one FILE among them; or the help, or
// the first thing wrong.
std::variant<Given, NoRequest> ReadArguments(Command command, const std::vector<std::string>& arguments) {
  std::vector<const OptionRow*> rows;
  std::vector<OptionSpelling> spellings;
  for (const OptionRow& row : kOptions) {
    if ((row.TakenBy & command) == 0) continue;
    rows.push_back(&row);
    spellings.push_back(row.Spelling);
  }
  Given given;
  given.For = command;
  ScannedArguments scanned = ScanArguments(arguments, spellings, [&](std::size_t at, std::string_view value) {
    return rows[at]->Take(given, rows[at]->Spelling.Name, value);
  });
  if (scanned.HelpAsked) return HelpAsked{};
  if (scanned.Problem) return UsageError{std::move(*scanned.Problem)};
  if (scanned.Files.empty()) return UsageError{NoFileProblem()};
  given.Files = std::move(scanned.Files);
  return given;
}

// What is missing or at odds in the request (--add or --remove, and --on, and its limits).
Problem ChangeProblem(const Given& given) {
  if (given.Add && given.Remove) return NotTogetherProblem(kAdd, kRemove);
  if (!given.Add && !given.Remove) return NoChangeProblem(kAdd, kRemove);
  if (!given.On) return NoKindsProblem(kOn);
  if (given.River && given.NoRiver) return NotTogetherProblem(kRiver, kNoRiver);
  return std::nullopt;
}

TileLimits LimitsOf(const Given& given) {
  TileLimits limits;
  limits.Area = given.Area;
  limits.Owners.assign(given.Owners.begin(), given.Owners.end());
  limits.Landmasses.assign(given.Landmasses.begin(), given.Landmasses.end());
  if (given.River || given.NoRiver) limits.River = given.River;
  return limits;
}

EditRequest EditOf(Given& given) {
  Request change{given.Remove ? AddOrRemove::Remove : AddOrRemove::Add,
                 {given.ApplyRows.begin(), given.ApplyRows.end()},
                 {given.ImproveRows.begin(), given.ImproveRows.end()},
                 LimitsOf(given)};
  return {std::move(given.Files), std::move(change), given.Maps, given.DryRun};
}

NoRequest Wrong(std::string problem) { return UsageError{std::move(problem)}; }

}  // namespace

Parsed<InfoRequest> ParseInfo(const std::vector<std::string>& arguments) {
  std::variant<Given, NoRequest> read = ReadArguments(kInfo, arguments);
  if (NoRequest* answer = std::get_if<NoRequest>(&read)) return *answer;
  Given& given = std::get<Given>(read);
  return InfoRequest{std::move(given.Files), given.Json};
}

Parsed<EditRequest> ParseEdit(const std::vector<std::string>& arguments) {
  std::variant<Given, NoRequest> read = ReadArguments(kEdit, arguments);
  if (NoRequest* answer = std::get_if<NoRequest>(&read)) return *answer;
  Given& given = std::get<Given>(read);
  if (Problem problem = ChangeProblem(given)) return Wrong(*problem);
  return EditOf(given);
}

Parsed<PictureRequest> ParsePicture(const std::vector<std::string>& arguments) {
  std::variant<Given, NoRequest> read = ReadArguments(kPicture, arguments);
  if (NoRequest* answer = std::get_if<NoRequest>(&read)) return *answer;
  Given& given = std::get<Given>(read);
  if (given.Files.size() > 1) return Wrong(OneFileToDrawProblem());
  if (given.EveryMap && !given.Maps.empty()) return Wrong(AllWithNumbersProblem(kMap));
  // A picture needs no request; one begun must be whole, and limits begin one.
  const bool marks = given.Add || given.Remove || given.On || given.AnyLimit();
  if (marks) {
    if (Problem problem = ChangeProblem(given)) return Wrong(*problem);
  }
  if (!given.EveryMap && given.Maps.empty()) given.Maps = {1};
  return PictureRequest{EditOf(given), marks, given.Cities, std::move(given.Output), given.Scale};
}

int Answer(const NoRequest& answer, std::ostream& out, std::ostream& err) {
  if (const UsageError* error = std::get_if<UsageError>(&answer)) {
    ReportUsageError(err, error->Problem);
    return kExitUsage;
  }
  out << HelpText();
  return kExitOk;
}

}  // namespace tilewright::cli
