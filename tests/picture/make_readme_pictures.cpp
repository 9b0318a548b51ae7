// Makes the two pictures the README shows, with the program's own picture command: a map of the
// game's normal size (50 x 80 tiles) painted by the tests' file builder, before and after a
// request. After scripts/test.sh, run from the project's root:
//   build/test-normal/tests/picture/make_readme_pictures docs
// which writes docs/picture-before.png and docs/picture-after.png.
#include <iostream>

#include "cli/platform.h"
#include "cli/run_cli.h"
#include "support/landscape.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  using namespace tilewright;
  const std::vector<std::string> arguments = cli::ProgramArguments(argc, argv);
  if (arguments.size() != 1) {
    std::cerr << "Usage: make_readme_pictures FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = cli::PathFromArgument(arguments.front());

  constexpr std::int16_t kWidth = 50;
  testing::BuiltSave world = testing::BuildSave({.Version = 50, .Count = 12, .TileCount = kWidth * 80, .MapWidth = kWidth});
  testing::PaintLandscape(world, kWidth, 7);
  const testing::TempDir dir;
  const std::string file = cli::ArgumentFromPath(dir / "world.sav");
  testing::WriteBytes(cli::PathFromArgument(file), world.Bytes);

  const auto picture = [&](const std::string& name, std::vector<std::string> request) {
    std::vector<std::string> command = {"picture", file, "--cities", "-o", cli::ArgumentFromPath(folder / name)};
    command.insert(command.end(), request.begin(), request.end());
    return cli::RunCli(command, std::cout, std::cerr);
  };
  const int before = picture("picture-before.png", {});
  const int after = picture("picture-after.png", {"--add", "railroad", "--on", "grassland"});
  return std::max(before, after);
}
