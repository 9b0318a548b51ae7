/*
 * Runs the picture command: it parses the arguments, requires the FILE operand to name exactly one
 * file, loads it read-only and writes one PNG per map to draw. Each map's tiles are painted (with
 * cities, and with the tiles an edit request would change marked), laid out by shape and scale,
 * then encoded. A file problem stops the command, while a failed picture is reported and the other
 * maps are still drawn.
 */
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
#include "editing/map_geometry.h"
#include "picture/picture_file.h"
#include "picture/pixel_layout.h"
#include "picture/png_encoding.h"
#include "picture/tile_paints.h"
#include "messages/outcome_messages.h"
#include "messages/picture_messages.h"
#include "savefile/save_file.h"

namespace tilewright::cli {
namespace {

// The maps to draw, numbered from 1: those asked for, or every map.
std::vector<int> MapsToDraw(const PictureRequest& request, std::size_t maps) {
  // Maps is a std::set, so the asked-for maps come out ascending and without duplicates.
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
  // Without -o, FILE saves/game.sav and map 2 give game-map2.png, a relative name and so in the
  // current folder.
  if (!request.Output) return ArgumentFromPath(PathFromArgument(name).stem()) + suffix + ".png";
  if (request.Edit.Maps.size() == 1) return *request.Output;
  // With several maps, -o out/pic.png and map 3 give out/pic-map3.png: the suffix goes between
  // stem and extension, in OUT's folder.
  const std::filesystem::path out = PathFromArgument(*request.Output);
  return ArgumentFromPath(out.parent_path() /
                          PathFromArgument(ArgumentFromPath(out.stem()) + suffix + ArgumentFromPath(out.extension())));
}

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  // A missing output file or a failed comparison sets the error, and equivalent then gives false,
  // so the two paths count as different files.
  std::error_code error;
  return std::filesystem::equivalent(one, other, error) && !error;
}

struct Drawn {
  std::size_t Marked = 0;
  std::optional<std::string> Problem;  // why no picture was written
};

Drawn DrawAndWrite(const SaveFile& save, int map, MapShape shape, int scale, const picture::Layers& layers,
                   const std::filesystem::path& path) {
  try {
    const picture::TilePaints painted = picture::PaintTiles(save.Tiles(static_cast<std::size_t>(map - 1)), layers);
    const std::vector<std::uint8_t> png = picture::EncodePng(picture::LayOut(painted.Paints, shape, scale));
    // An empty encoding is reported with the same no-memory message that a bad_alloc gives.
    if (png.empty()) return {painted.Marked, std::string(NoMemoryForThePicture())};
    return {painted.Marked, picture::WritePictureFile(path, png)};
  } catch (const std::bad_alloc&) {
    return {0, std::string(NoMemoryForThePicture())};
  }
}

// Returns kExitFileRefused before drawing anything when the file cannot be loaded, passes no check
// or has no shape; otherwise it returns the worst code among its maps.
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
      request.Marks ? Refusal(request.Edit, file.Shown, save)
                    : MissingMap(request.Edit.Maps, file.Shown, mapCount);
  if (refusal) {
    ReportProblem(err, *refusal);
    return kExitFileRefused;
  }
  // A picture needs a shape that fits the header's words to the tile count, so a file without one
  // gets no picture at all.
  const ShapeWords words = ShapeWordsOf(save.MapHeader());
  const std::optional<MapShape> shape = ShapeOf(words, save.TileCount());
  if (!shape) {
    ReportProblem(err, NoMapShapeMessage(file.Shown, words.DoubleWidth, words.Height, save.TileCount()));
    return kExitFileRefused;
  }

  // Worked out once as edit would work it out; a drawn map outside this list is drawn without
  // marks.
  const std::vector<int> edited = MapsAskedFor(request.Edit, mapCount);
  int code = kExitOk;
  for (const int map : MapsToDraw(request, mapCount)) {
    const std::string output = OutputFor(request, file.Name, map);
    const std::filesystem::path outputPath = PathToOpen(output);
    const std::string shownOutput = DisplayName(output);
    // Refuses to draw onto the save itself, as with -o game.sav naming FILE; that map is skipped
    // and the others are still drawn.
    if (SameFile(outputPath, path)) {
      ReportProblem(err, PictureOverTheFileMessage(file.Shown, map));
      code = Worse(code, kExitOutputFailed);
      continue;
    }
    // The tiles the request changes on this map, as edit would change them.
    const bool marked = request.Marks && std::find(edited.begin(), edited.end(), map) != edited.end();
    std::optional<ImprovementsChange> change;
    if (marked) change.emplace(request.Edit.Change, save.Tiles(static_cast<std::size_t>(map - 1)), shape);
    const picture::Layers layers{request.Cities, change ? &*change : nullptr};
    const Drawn drawn = DrawAndWrite(save, map, *shape, request.Scale, layers, outputPath);
    if (drawn.Problem) {
      ReportProblem(err, PictureNotWrittenMessage(file.Shown, map, shownOutput, *drawn.Problem));
      code = Worse(code, kExitOutputFailed);
      continue;
    }
    // The marked count is shown only for marked maps; the last argument flags a map drawn unmarked
    // although a request was given.
    out << PictureWrittenLine(file.Shown, map, shownOutput, marked ? std::optional(drawn.Marked) : std::nullopt,
                              request.Marks && !marked)
        << '\n';
  }
  return code;
}

}  // namespace

int RunPicture(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::shared_ptr<FileOpener>& files) {
  const Parsed<PictureRequest> parsed = ParsePicture(arguments);
  if (const NoRequest* answer = std::get_if<NoRequest>(&parsed)) return Answer(*answer, out, err);
  const PictureRequest& request = std::get<PictureRequest>(parsed);
  const std::vector<FileOperand> operands = FileOperands(request.Edit.Files);
  // If FILE names several files, as when a wildcard matches three saves, the whole command is
  // refused before any file is opened.
  if (operands.size() > 1) {
    ReportProblem(err, SeveralFilesMessage(DisplayName(request.Edit.Files.front()), operands.size()));
    return kExitFileRefused;
  }
  // Edit.Files holds the one FILE, and FileOperands gives at least one operand for each argument,
  // so front() exists.
  return DrawFile(request, operands.front(), out, err, files);
}

}  // namespace tilewright::cli
