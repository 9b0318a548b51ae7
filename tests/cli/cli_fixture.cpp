#include "cli_fixture.h"

#include <sstream>

#include "cli/run_cli.h"

namespace tilewright::testing {

CliResult RunInProcess(const std::vector<std::string>& arguments, const std::shared_ptr<FileOpener>& files) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCli(arguments, out, err, files);
  return CliResult{code, out.str(), err.str()};
}

BuiltSave SaveWithTiles(SaveShape shape, const std::vector<std::vector<TileBytes>>& maps) {
  shape.TileCount = static_cast<std::int16_t>(maps.front().size());
  shape.ExtraMaps = static_cast<std::int16_t>(maps.size() - 1);
  BuiltSave built = BuildSave(shape);
  for (std::size_t k = 0; k < maps.size(); ++k) {
    for (std::size_t g = 0; g < maps[k].size(); ++g) {
      const auto map = static_cast<std::int64_t>(k);
      const auto tile = static_cast<std::int64_t>(g);
      built.Bytes[static_cast<std::size_t>(built.TileOffset(map, tile))] = maps[k][g].Byte0;
      built.Bytes[static_cast<std::size_t>(built.ImprovementsOffset(map, tile))] = maps[k][g].Improvements;
    }
  }
  return built;
}

}  // namespace tilewright::testing
