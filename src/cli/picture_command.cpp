#include "cli/picture_command.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "cli/command_line.h"
#include "messages/display_name.h"
#include "cli/exit_codes.h"
#include "cli/file_operands.h"
#include "cli/platform.h"
#include "cli/report.h"
#include "cli/request_checks.h"
#include "editing/tile_filter.h"
#include "picture/map_shape.h"
#include "picture/picture_file.h"
#include "picture/pixel_layout.h"
#include "picture/png_encoding.h"
#include "picture/tile_paints.h"
#include "messages/outcome_messages.h"
#include "savefile/save_file.h"

namespace tilewright::cli {
namespace {

// Every line about one map, and with it every file name this command prints.
std::string MapLine(std::string_view name, int map, std::string_view text) {
  std::string line(name);
  line += ": map " + std::to_string(map) + ": ";
  line += text;
  return line;
}

std::string NoShapeLine(std::string_view name, picture::ShapeWords words, std::size_t tiles) {
  std::string line(name);
  line += ": no picture drawn: the first two words of the map header, " + std::to_string(words.DoubleWidth) +
          " and " + std::to_string(words.Height) + ", do not make " + std::to_string(tiles) +
          " tiles (twice the width, then the height)";
  return line;
}

std::string WouldChange(std::size_t tiles) {
  return std::to_string(tiles) + (tiles == 1 ? " tile would change" : " tiles would change");
}

// A wildcard (expanded by the program on Windows) that names more than the one FILE picture draws.
std::string SeveralFilesLine(std::string_view shownPattern, std::size_t files) {
  std::string line(shownPattern);
  line += " matches " + std::to_string(files) + " files; 'picture' draws one FILE at a time.";
  return line;
}

// The maps to draw, numbered from 1: those asked for, or every map.
std::vector<int> MapsToDraw(const PictureRequest& request, std::size_t maps) {
  if (!request.Edit.Maps.empty()) return {request.Edit.Maps.begin(), request.Edit.Maps.end()};
  std::vector<int> every;
  for (int map = 1; map <= static_cast<int>(maps); ++map) every.push_back(map);
  return every;
}

// Where the picture of `map` goes, as an argument would name it: OUT as given when one map was
// asked for, and with -mapN before its extension when several were; without -o, FILE's name
// without its folder and extension, then -mapN.png, in the current folder.
std::string OutputFor(const PictureRequest& request, const std::string& name, int map) {
  const std::string suffix = "-map" + std::to_string(map);
  if (!request.Output) return ArgumentFromPath(PathFromArgument(name).stem()) + suffix + ".png";
  if (request.Edit.Maps.size() == 1) return *request.Output;
  const std::filesystem::path out = PathFromArgument(*request.Output);
  return ArgumentFromPath(out.parent_path() /
                          PathFromArgument(ArgumentFromPath(out.stem()) + suffix + ArgumentFromPath(out.extension())));
}

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  return std::filesystem::equivalent(one, other, error) && !error;
}

// The tiles the request changes, as edit would change them; nothing without a request.
std::optional<ImprovementsChange> RequestedChange(const PictureRequest& request) {
  if (!request.Marks) return std::nullopt;
  const std::vector<int> improve(request.Edit.ImproveRows.begin(), request.Edit.ImproveRows.end());
  const std::vector<int> apply(request.Edit.ApplyRows.begin(), request.Edit.ApplyRows.end());
  return ImprovementsChange(improve, ImprovementMask(apply), request.Edit.Choice);
}

struct Drawn {
  std::size_t Marked = 0;
  std::optional<std::string> Problem;  // why no picture was written
};

Drawn DrawAndWrite(const SaveFile& save, int map, picture::MapShape shape, int scale, const picture::Layers& layers,
                   const std::filesystem::path& path) {
  try {
    const picture::TilePaints painted = picture::PaintTiles(save.Tiles(static_cast<std::size_t>(map - 1)), layers);
    const std::vector<std::uint8_t> png = picture::EncodePng(picture::LayOut(painted.Paints, shape, scale));
    if (png.empty()) return {painted.Marked, "there was not enough memory for it"};
    return {painted.Marked, picture::WritePictureFile(path, png)};
  } catch (const std::bad_alloc&) {
    return {0, "there was not enough memory for it"};
  }
}

int DrawFile(const PictureRequest& request, const FileOperand& file, std::ostream& out, std::ostream& err,
             const std::shared_ptr<FileOpener>& files) {
  if (file.Refusal) {
    ReportProblem(err, *file.Refusal);
    return kExitFileRefused;
  }
  SaveFile save(files);
  const std::filesystem::path path = PathToOpen(file.Name);
  const LoadOutcome outcome = save.OpenSave(path, FileAccess::ReadOnly);
  if (const std::optional<std::string> message = LoadMessage(file.Shown, outcome)) {
    ReportProblem(err, *message);
    return kExitFileRefused;
  }
  const std::size_t mapCount = save.MapCount();
  // A request is checked as edit checks it; a picture alone may show any map the file holds.
  const std::optional<std::string> refusal =
      request.Marks ? Refusal(request.Edit, file.Shown, mapCount)
                    : MissingMap(request.Edit.Maps, file.Shown, mapCount);
  if (refusal) {
    ReportProblem(err, *refusal);
    return kExitFileRefused;
  }
  const picture::ShapeWords words = picture::ShapeWordsOf(save.MapHeader());
  const std::optional<picture::MapShape> shape = picture::ShapeOf(words, save.TileCount());
  if (!shape) {
    ReportProblem(err, NoShapeLine(file.Shown, words, save.TileCount()));
    return kExitFileRefused;
  }

  const std::optional<ImprovementsChange> change = RequestedChange(request);
  const std::vector<int> edited = MapsAskedFor(request.Edit, mapCount);
  int code = kExitOk;
  for (const int map : MapsToDraw(request, mapCount)) {
    const std::string output = OutputFor(request, file.Name, map);
    const std::filesystem::path outputPath = PathToOpen(output);
    const std::string shownOutput = DisplayName(output);
    if (SameFile(outputPath, path)) {
      ReportProblem(err,
                    MapLine(file.Shown, map, "the picture is not written over the file itself; name another with -o"));
      code = Worse(code, kExitOutputFailed);
      continue;
    }
    const bool marked = change && std::find(edited.begin(), edited.end(), map) != edited.end();
    const picture::Layers layers{request.Cities, marked ? &*change : nullptr};
    const Drawn drawn = DrawAndWrite(save, map, *shape, request.Scale, layers, outputPath);
    if (drawn.Problem) {
      ReportProblem(err, MapLine(file.Shown, map,
                                 "the picture could not be written to " + shownOutput + ": " + *drawn.Problem));
      code = Worse(code, kExitOutputFailed);
      continue;
    }
    std::string text = "picture written to " + shownOutput;
    if (marked) {
      text = WouldChange(drawn.Marked) + "; " + text;
    } else if (change) {
      text += "; no tile is marked, as Tilewright edits the first four maps only";
    }
    out << MapLine(file.Shown, map, text) << '\n';
  }
  return code;
}

}  // namespace

int RunPicture(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::shared_ptr<FileOpener>& files) {
  PictureRequest request;
  if (const auto settled = SettledByParsing(ParsePicture(arguments, request), out, err)) return *settled;
  const std::vector<FileOperand> operands = FileOperands(request.Edit.Files);
  if (operands.size() > 1) {
    ReportProblem(err, SeveralFilesLine(DisplayName(request.Edit.Files.front()), operands.size()));
    return kExitFileRefused;
  }
  return DrawFile(request, operands.front(), out, err, files);
}

}  // namespace tilewright::cli
