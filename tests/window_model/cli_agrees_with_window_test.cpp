// The same request, made in the window and given to tilewright-cli edit, on two copies of one
// file: both must leave the same bytes on disk.
#include <sstream>

#include "cli/run_cli.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

class CliAgreesWithWindowTest : public ModelTest {
 protected:
  void SetUp() override {
    const SaveShape shape{.Version = 49, .Count = 4, .TileCount = 600, .ExtraMaps = 2, .Seed = 33};
    original_ = BuildSave(shape).Bytes;
    byWindow_ = Write("by window.sav", original_);
    byCli_ = Write("by cli.sav", original_);
    Browse(byWindow_);
    ASSERT_TRUE(FileHeld());
  }

  void Edit(std::vector<std::string> request) {
    request.insert(request.begin(), {"edit", byCli_.string()});
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::RunCli(request, out, err), 0) << err.str();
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

}  // namespace
}  // namespace tilewright::testing
