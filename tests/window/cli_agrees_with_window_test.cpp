// The same request, clicked in the window and given to tilewright-cli edit, on two copies of one
// file: both must leave the same bytes on disk.
#include <sstream>

#include "cli/run_cli.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

class CliAgreesWithWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    const SaveShape shape{.Version = 49, .Count = 4, .TileCount = 600, .ExtraMaps = 2, .Seed = 33};
    original_ = BuildSave(shape).Bytes;
    byWindow_ = WriteSave("by window.sav", shape);
    byCli_ = WriteSave("by cli.sav", shape);
    log_->NextChoices.push_back(QString::fromStdString(byWindow_.string()));
    Click("cmdBrowse");
    ASSERT_TRUE(FileHeld());
    ShowWindow();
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
  ClickTab(2);
  ChooseInCombo(1);
  ClickRow(LstApply(), 7);
  ClickRow(LstApply(), 4, Qt::ControlModifier);
  ClickRow(LstImprove(), 0);
  ClickRow(LstImprove(), 1, Qt::ControlModifier);
  ClickRow(LstImprove(), 19, Qt::ControlModifier);
  Click("cmdApply");
  Edit({"--remove", "pollution,road", "--on", "desert,plains,farmland", "--map", "2"});
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  ASSERT_NE(ReadBytes(byWindow_), original_) << "the request should change some tiles";

  // Every map: Add Transporter to Ocean and to tiles holding an Airbase.
  ChooseInCombo(0);
  for (int map = 1; map <= 3; ++map) {
    ClickTab(map);
    ClickRow(LstApply(), 10);
    ClickRow(LstImprove(), 10);
    ClickRow(LstImprove(), 20, Qt::ControlModifier);
  }
  Click("cmdApply");
  Edit({"--add", "transporter", "--on", "ocean,airbase"});
  EXPECT_EQ(ReadBytes(byCli_), ReadBytes(byWindow_));
  EXPECT_TRUE(log_->Messages.empty());
}

}  // namespace
}  // namespace tilewright::testing
