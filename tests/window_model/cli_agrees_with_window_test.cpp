// The same request, made in the window and given to tilewright-cli edit, on two copies of one
// file: both must leave the same bytes on disk, and the window's preview must count what
// tilewright-cli's dry run counts.
#include <map>
#include <regex>
#include <sstream>

#include "cli/run_cli.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

class CliAgreesWithWindowTest : public ModelTest {
 protected:
  void SetUp() override {
    // Three maps of 30 x 20 tiles, their header giving that shape.
    const SaveShape shape{.Version = 49, .Count = 4, .TileCount = 600, .ExtraMaps = 2, .Seed = 33, .MapWidth = 30};
    original_ = BuildSave(shape).Bytes;
    byWindow_ = Write("by window.sav", original_);
    byCli_ = Write("by cli.sav", original_);
    Browse(byWindow_);
    ASSERT_TRUE(FileHeld());
  }

  // Gives what tilewright-cli printed.
  std::string Edit(std::vector<std::string> request) {
    request.insert(request.begin(), {"edit", byCli_.string()});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::RunCli(request, out, err), 0) << err.str();
    return out.str();
  }

  // The limits of each map's request, set in its record as the map window's controls set them.
  void SetLimits(int map, const TileLimits& limits) {
    const_cast<Settings&>(model_->MapRequests()).Record(map).Where = limits;
  }

  std::vector<std::uint8_t> original_;
  std::filesystem::path byWindow_;
  std::filesystem::path byCli_;
};

TEST_F(CliAgreesWithWindowTest, TheSameRequestLeavesTheSameBytes) {
  // Map 2 alone: Remove Pollution and Road from Desert, Plains and tiles holding Farmland.
  SelectTab(2);
  Choose(1);
  Select(ListControl::lstApply, {4, 7});
  Select(ListControl::lstImprove, {0, 1, 19});
  Click(Control::cmdApply);
  Edit({"--remove", "pollution,road", "--on", "desert,plains,farmland", "--map", "2"});
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  ASSERT_NE(ReadBytes(byWindow_), original_) << "the request should change some tiles";

  // Every map: Add Transporter to Ocean and to tiles holding an Airbase.
  Choose(0);
  for (int map = 1; map <= 3; ++map) {
    SelectTab(map);
    Select(ListControl::lstApply, {10});
    Select(ListControl::lstImprove, {10, 20});
  }
  Click(Control::cmdApply);
  Edit({"--add", "transporter", "--on", "ocean,airbase"});
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  EXPECT_TRUE(view_.Messages.empty());
}

// The tiles per map in the preview ("Map 2: 14 tiles", "Map 3: no tile") and in edit --dry-run's
// lines ("map 2: 14 tiles would change"), as map number and count.
std::map<int, int> CountsIn(const std::string& text, const std::regex& line) {
  std::map<int, int> counts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
    counts[std::stoi((*it)[1])] = (*it)[2] == "no tile" ? 0 : std::stoi((*it)[2]);
  }
  return counts;
}
std::map<int, int> PreviewCounts(const std::string& preview) {
  return CountsIn(preview, std::regex("Map ([0-9]+): (no tile|[0-9]+)"));
}
std::map<int, int> DryRunCounts(const std::string& out) {
  return CountsIn(out, std::regex("map ([0-9]+): ([0-9]+) tiles? would change"));
}

TEST_F(CliAgreesWithWindowTest, WithLimitsThePreviewCountsAndApplyChangesWhatTheCliDoes) {
  // Road on Grassland, Plains and the tiles holding Pollution, on every map: within a rectangle
  // across the map's edge (x from 50 over it to 9, y from 3 to 16), on tiles of three
  // civilizations or no one, of the first 160 landmass numbers, without a river.
  TileLimits limits;
  limits.Area = MapArea{{50, 3}, {9, 16}};
  limits.Owners = {0, 2, 5, kNoOwner};
  for (int landmass = 0; landmass < 160; ++landmass) limits.Landmasses.push_back(landmass);
  limits.River = false;
  std::string landmasses;
  for (int landmass = 0; landmass < 160; ++landmass) landmasses += (landmass > 0 ? "," : "") + std::to_string(landmass);
  const std::vector<std::string> request = {"--add",   "road",    "--on",       "grassland,plains,pollution",
                                            "--area",  "50,3,9,16", "--owner", "0,2,5,none",
                                            "--landmass", landmasses, "--no-river"};
  for (int map = 1; map <= 3; ++map) {
    SelectTab(map);
    SetLimits(map, limits);
    Select(ListControl::lstApply, {4});
    Select(ListControl::lstImprove, {1, 2, 18});
  }
  std::vector<std::string> dryRun = request;
  dryRun.push_back("--dry-run");
  const std::map<int, int> counted = DryRunCounts(Edit(dryRun));
  ASSERT_EQ(counted.size(), 3u);
  EXPECT_EQ(PreviewCounts(view_.Preview), counted) << view_.Preview;
  for (const auto& [map, tiles] : counted) EXPECT_GT(tiles, 0) << "map " << map << " should have tiles to change";
  Click(Control::cmdApply);
  Edit(request);
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));

  // Map 2 alone: Remove Pollution from the tiles holding it along rivers, of no one.
  TileLimits river;
  river.Owners = {kNoOwner};
  river.River = true;
  SelectTab(2);
  Choose(1);
  SetLimits(2, river);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {18});
  const std::map<int, int> removed =
      DryRunCounts(Edit({"--remove", "pollution", "--on", "pollution", "--owner", "none", "--river", "--map", "2",
                         "--dry-run"}));
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_GT(removed.at(2), 0);
  EXPECT_EQ(PreviewCounts(view_.Preview), (std::map<int, int>{{1, 0}, {2, removed.at(2)}, {3, 0}})) << view_.Preview;
  Click(Control::cmdApply);
  Edit({"--remove", "pollution", "--on", "pollution", "--owner", "none", "--river", "--map", "2"});
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  EXPECT_TRUE(view_.Messages.empty());
}

}  // namespace
}  // namespace tilewright::testing
