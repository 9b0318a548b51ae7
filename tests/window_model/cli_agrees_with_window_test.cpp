// The same request, made in the window and given to tilewright-cli edit, on two copies of one
// file: both must leave the same bytes on disk, and the window's preview must count what
// tilewright-cli's dry run counts.
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/run_cli.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

class CliAgreesWithWindowTest : public ModelTest {
 protected:
  void SetUp() override {
    // Three maps of 30 x 20 tiles, their header giving that shape. Landmasses and owners come in
    // bands, so that a limit of each keeps a share of every map: tile g is of landmass (g / 7) % 5
    // and owned by civilization g % 3.
    const SaveShape shape{.Version = 49, .Count = 4, .TileCount = 600, .ExtraMaps = 2, .Seed = 33, .MapWidth = 30};
    const BuiltSave built = BuildSave(shape);
    original_ = built.Bytes;
    for (std::int64_t map = 0; map < built.MapCount; ++map) {
      for (std::int64_t g = 0; g < built.TileCount; ++g) {
        const auto at = static_cast<std::size_t>(built.TileOffset(map, g));
        original_[at + 3] = static_cast<std::uint8_t>(g / 7 % 5);
        original_[at + 5] = static_cast<std::uint8_t>((g % 3) << 4 | (original_[at + 5] & 0x0F));
      }
    }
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

  // The map window, shown at a size that gives its scale, and a tile's centre in its picture.
  void ShowMap() {
    model_->OnMenuChosen(MenuCommand::Map);
    model_->MapWindowEvents().OnResized({244, 80});
  }
  PixelPoint Centre(int x, int y) const {
    const int scale = model_->MapWindowEvents().Scale();
    return {x * scale + scale, y * scale + scale / 2};
  }
  // The user drags from tile to tile, or Shift+clicks a tile, in the map window.
  void Drag(GameCoordinates from, GameCoordinates to) {
    MapWindow& map = model_->MapWindowEvents();
    map.OnPressed(Centre(from.X, from.Y), false);
    map.OnPointerAt(Centre(to.X, to.Y));
    map.OnReleased(Centre(to.X, to.Y));
  }
  void ShiftClick(GameCoordinates at) { model_->MapWindowEvents().OnPressed(Centre(at.X, at.Y), true); }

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
  // Road on Grassland, Plains and the tiles holding Pollution, on every map, with every limit
  // the map window sets: the area dragged from (10,4) to (41,15); civilization 2; the landmasses
  // of the tiles at (20,6), tile 190 of landmass 2, and at (31,9), tile 285 of landmass 0; and
  // without a river.
  ShowMap();
  for (int map = 1; map <= 3; ++map) {
    SelectTab(map);
    Select(ListControl::lstApply, {4});
    Select(ListControl::lstImprove, {1, 2, 18});
    Drag({10, 4}, {41, 15});
    model_->MapWindowEvents().OnOwnerChosen(3);  // Civilization 2
    ShiftClick({20, 6});
    ShiftClick({31, 9});
    model_->MapWindowEvents().OnRiverChosen(2);  // without a river
    const TileLimits& where = model_->MapRequests().Record(map).Where;
    EXPECT_EQ(where.Area, (MapArea{{10, 4}, {41, 15}})) << "map " << map;
    EXPECT_EQ(where.Owners, std::vector<int>{2}) << "map " << map;
    EXPECT_EQ(std::set<int>(where.Landmasses.begin(), where.Landmasses.end()), (std::set<int>{0, 2})) << "map " << map;
    EXPECT_EQ(where.River, false) << "map " << map;
  }
  const std::vector<std::string> request = {"--add",     "road",     "--on",    "grassland,plains,pollution",
                                            "--area",    "10,4,41,15", "--owner", "2",
                                            "--landmass", "2,0",     "--no-river"};
  std::vector<std::string> dryRun = request;
  dryRun.push_back("--dry-run");
  const std::map<int, int> counted = DryRunCounts(Edit(dryRun));
  ASSERT_EQ(counted.size(), 3u);
  EXPECT_EQ(PreviewCounts(view_.Preview), counted) << view_.Preview;
  for (const auto& [map, tiles] : counted) EXPECT_GT(tiles, 0) << "map " << map << " should have tiles to change";
  Click(Control::cmdApply);
  Edit(request);
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));

  // Map 2 alone: Remove Pollution from the tiles holding it along rivers, of civilization 1.
  SelectTab(2);
  Choose(1);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {18});
  model_->MapWindowEvents().OnOwnerChosen(2);  // Civilization 1
  model_->MapWindowEvents().OnRiverChosen(1);  // with a river
  const std::vector<std::string> removal = {"--remove", "pollution", "--on", "pollution", "--owner", "1", "--river",
                                            "--map", "2"};
  dryRun = removal;
  dryRun.push_back("--dry-run");
  const std::map<int, int> removed = DryRunCounts(Edit(dryRun));
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_GT(removed.at(2), 0);
  EXPECT_EQ(PreviewCounts(view_.Preview), (std::map<int, int>{{1, 0}, {2, removed.at(2)}, {3, 0}})) << view_.Preview;
  Click(Control::cmdApply);
  Edit(removal);
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  EXPECT_TRUE(view_.Messages.empty());
}

}  // namespace
}  // namespace tilewright::testing
