#include "window_model/map_window.h"

#include <algorithm>

#include "editing/improvement_rows.h"
#include "editing/pick_rule.h"
#include "editing/terrain.h"
#include "editing/tile_filter.h"
#include "messages/map_window_texts.h"
#include "messages/picture_legend.h"
#include "messages/picture_messages.h"
#include "picture/tile_under_pixel.h"
#include "picture/pixel_layout.h"

namespace tilewright {
namespace {

std::vector<LegendEntry> LegendEntries() {
  std::vector<LegendEntry> entries;
  for (const LegendLine& line : LegendLines(picture::ColoursOfThePictures())) {
    entries.push_back({{line.Colour.R, line.Colour.G, line.Colour.B}, line.Shows});
  }
  return entries;
}

std::string TerrainName(std::uint8_t terrain) {
  if (terrain < kTerrainRows) return AllImproveRows()[terrain];
  return "terrain value " + std::to_string(terrain);
}

// The rows of lstApply that a tile with these Improvements holds, by the picking rule, among
// those the file's lists offer.
std::vector<std::string> Holding(std::uint8_t improvements, std::size_t mapCount) {
  std::vector<std::string> holding;
  const std::vector<std::string> rows = ApplyRowTexts(static_cast<std::int16_t>(mapCount));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const PickRule rule = PickRule::For({kFirstImprovementFilterRow + static_cast<int>(row)});
    if (rule.PicksImprovements(improvements)) holding.push_back(rows[row]);
  }
  return holding;
}

}  // namespace

MapWindow::MapWindow(MapWindowView& view) : view_(view) {}

void MapWindow::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (shown_) {
    if (!legendShown_) view_.SetMapLegend(LegendEntries());
    legendShown_ = true;
    Draw();
  }
  view_.ShowMapWindow(shown_);
}

void MapWindow::Update(MapWindowContent content) {
  const bool otherMap = content.LoadNumber != content_.LoadNumber || content.Map != content_.Map;
  content_ = std::move(content);
  if (otherMap) {
    zoomed_.reset();
    offset_ = {};
  }
  outOfDate_ = true;
  if (shown_) Draw();
}

int MapWindow::Scale() const { return zoomed_.value_or(FitScale()); }

int MapWindow::FitScale() const {
  if (!shape_) return 1;
  const PixelSize unit = PictureSize(1);
  int scale = 1;
  while (scale < picture::kLargestScale && unit.Width * (scale + 1) <= viewport_.Width &&
         unit.Height * (scale + 1) <= viewport_.Height) {
    ++scale;
  }
  return scale;
}

PixelSize MapWindow::PictureSize(int scale) const {
  if (!shape_) return {};
  return {(2 * shape_->Width + 1) * scale, shape_->Height * scale};
}

PixelPoint MapWindow::Clamped(PixelPoint offset) const {
  const PixelSize picture = PictureSize(Scale());
  return {std::clamp(offset.X, 0, std::max(0, picture.Width - viewport_.Width)),
          std::clamp(offset.Y, 0, std::max(0, picture.Height - viewport_.Height))};
}

// Works out each tile's paint anew: the map, its request or its tiles have changed.
void MapWindow::Paint() {
  outOfDate_ = false;
  shape_.reset();
  paints_.clear();
  const SaveFile* save = content_.Save;
  if (save == nullptr || !save->IsHeld() || content_.Map >= save->MapCount()) {
    view_.SetMapWindowTitle(kMapWindowTitleNoFile);
    view_.ShowMapNotice(kNoMapNotice);
    return;
  }
  view_.SetMapWindowTitle(MapWindowTitle(static_cast<int>(content_.Map) + 1, content_.FileName));
  const ShapeWords words = ShapeWordsOf(save->MapHeader());
  shape_ = ShapeOf(words, save->TileCount());
  if (!shape_) {
    view_.ShowMapNotice(NoMapShapeMessage(content_.FileName, words.DoubleWidth, words.Height, save->TileCount()));
    return;
  }
  // The tiles Apply would change, exactly as it would change them: an empty filter picks none.
  std::optional<ImprovementsChange> change;
  if (!content_.Request.ImproveRows.empty()) change.emplace(content_.Request, save->Tiles(content_.Map), shape_);
  const picture::Layers layers{true, change ? &*change : nullptr};
  paints_ = picture::PaintTiles(save->Tiles(content_.Map), layers).Paints;
  drawnScale_ = 0;
}

void MapWindow::Draw() {
  if (outOfDate_) Paint();
  if (!shape_) return;
  const int scale = Scale();
  view_.ShowMapPicture(picture::LayOut(paints_, *shape_, scale));
  drawnScale_ = scale;
  offset_ = Clamped(offset_);
  view_.ScrollMapTo(offset_);
}

void MapWindow::OnResized(PixelSize viewport) {
  viewport_ = viewport;
  if (shown_ && shape_ && Scale() != drawnScale_) Draw();
}

void MapWindow::OnPointerAt(std::optional<PixelPoint> inPicture) {
  std::optional<std::size_t> tile;
  if (inPicture && shape_) tile = picture::TileUnderPixel(inPicture->X, inPicture->Y, *shape_, drawnScale_);
  if (!tile) {
    view_.SetMapStatus({});
    return;
  }
  const TileRecord record = content_.Save->Tiles(content_.Map)[*tile];
  const GameCoordinates at = CoordinatesOf(*tile, *shape_);
  view_.SetMapStatus(TileStatus(at.X, at.Y, TerrainName(TerrainOf(record.Terrain)),
                                Holding(record.Improvements, content_.Save->MapCount())));
}

// The point of the map under `around` stays where it is, as far as the picture allows.
void MapWindow::OnZoom(int steps, PixelPoint around) {
  if (!shape_ || steps == 0) return;
  const int before = Scale();
  const int after = std::clamp(before + steps, 1, picture::kLargestScale);
  if (after == before) return;
  zoomed_ = after;
  const PixelPoint inPicture{offset_.X + around.X, offset_.Y + around.Y};
  offset_ = {inPicture.X * after / before - around.X, inPicture.Y * after / before - around.Y};
  if (shown_) Draw();
}

void MapWindow::OnScrolled(PixelPoint offset) { offset_ = Clamped(offset); }

void MapWindow::OnDragged(int dx, int dy) {
  const PixelPoint moved = Clamped({offset_.X - dx, offset_.Y - dy});
  if (moved == offset_) return;
  offset_ = moved;
  view_.ScrollMapTo(offset_);
}

}  // namespace tilewright
