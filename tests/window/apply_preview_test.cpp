// The Apply button tells, in its tooltip and to screen readers, how many tiles Apply would change
// now. The files are laid out tile by tile here, so every count below is worked out by hand.
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

class ApplyPreviewTest : public WindowTest {
 protected:
  // Loads a file whose maps hold exactly these tiles.
  void Load(std::int16_t version, const std::vector<std::vector<TileBytes>>& maps) {
    const auto path = dir_ / "preview.sav";
    WriteBytes(path, SaveWithTiles({.Version = version}, maps).Bytes);
    log_->NextChoices.push_back(QString::fromStdString(path.string()));
    Click("cmdBrowse");
    ASSERT_TRUE(FileHeld());
  }

  void ExpectPreview(const QString& text) const {
    EXPECT_EQ(Button("cmdApply")->toolTip(), text);
    EXPECT_EQ(Button("cmdApply")->accessibleDescription(), text);
  }
};

constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kForest = 3, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10, kIrrigation = 0x04, kPollution = 0x80;
constexpr int kRoadRow = 4, kPollutionRow = 7;  // lstApply

TEST_F(ApplyPreviewTest, CountsEveryMapUnderTheChoiceShown) {
  ExpectPreview(QStringLiteral("Apply changes no tile"));
  Load(49, {{{kDesert, 0}, {kPlains, kRoad}, {kGrassland, 0}, {kGrassland, kIrrigation}, {kOcean, kRoad},
             {kForest, kPollution}},
            {{kGrassland, kRoad}, {kGrassland, 0}, {0x42, 0}, {kPlains, 0}, {0x81, 0}, {kDesert, kPollution}}});
  ExpectPreview(QStringLiteral("Apply changes no tile"));

  // Map 1: Road on Grassland changes its two Grassland tiles, neither of which has a road.
  ClickRow(LstApply(), kRoadRow);
  ClickRow(LstImprove(), kGrassland);
  ExpectPreview(QStringLiteral("Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile"));

  // Map 2: Road on Plains; the second Plains tile carries a river flag in byte 0.
  ClickTab(2);
  ExpectPreview(QStringLiteral("Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile"));
  ClickRow(LstApply(), kRoadRow);
  ClickRow(LstImprove(), kPlains);
  ExpectPreview(QStringLiteral("Apply changes 4 tiles\nMap 1: 2 tiles\nMap 2: 2 tiles"));

  // Remove serves every map: no Grassland tile of map 1 and no Plains tile of map 2 has a road.
  ChooseInCombo(1);
  ExpectPreview(QStringLiteral("Apply changes no tile"));
  ClickRow(LstApply(), kPollutionRow);
  ClickRow(LstImprove(), kDesert);
  ExpectPreview(QStringLiteral("Apply changes 1 tile\nMap 1: no tile\nMap 2: 1 tile"));

  // Map 1's record holds Add, and selecting its tab shows it: the preview follows.
  ClickTab(1);
  ExpectPreview(QStringLiteral("Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile"));

  Click("cmdApply");
  ExpectPreview(QStringLiteral("Apply changes no tile"));
}

TEST_F(ApplyPreviewTest, OneMapGivesTheTotalAlone) {
  Load(39, {{{kGrassland, 0}, {kGrassland, kPollution}, {kOcean, kPollution}}});
  ChooseInCombo(1);
  ClickRow(LstApply(), kPollutionRow);
  ClickRow(LstImprove(), 11 + kPollutionRow);  // tiles holding Pollution
  ExpectPreview(QStringLiteral("Apply changes 2 tiles"));
  ClickRow(LstImprove(), kGrassland);  // Grassland alone
  ExpectPreview(QStringLiteral("Apply changes 1 tile"));

  // A file that does not load takes the count away with it.
  Load(39, {{{kGrassland, 0}}});
  log_->NextChoices.push_back(QString::fromStdString((dir_ / "missing.sav").string()));
  Click("cmdBrowse");
  ExpectPreview(QStringLiteral("Apply changes no tile"));
}

}  // namespace
}  // namespace tilewright::testing
