/*
 * Drives the map window from MapWindowContent. Update stores the content and marks the picture out
 * of date. Draw, run only while the window is shown, first rebuilds the per-tile paints through
 * Paint when needed, then lays them out at the current scale, outlines an area and scrolls.
 * Pointer, button, bar and Esc events each edit a copy of the request's TileLimits, which
 * ChangeLimits hands to the listener; the window sees the new limits only through a later Update.
 * The scale is the user's zoom if set, else the largest that fits the viewport, and offset_ is
 * clamped to the picture after every draw, scroll or drag.
 */
#include "window_model/map_window.h"

#include <algorithm>
#include <utility>

#include "editing/improvement_rows.h"
#include "editing/pick_rule.h"
#include "editing/terrain.h"
#include "editing/tile_filter.h"
#include "messages/map_window_texts.h"
#include "messages/picture_legend.h"
#include "messages/picture_messages.h"
#include "picture/area_outline.h"
#include "picture/tile_under_pixel.h"
#include "picture/pixel_layout.h"

namespace tilewright {
namespace {

// The outline of the area a request is limited to: a colour no terrain, city or mark comes near,
// at the palette index after the pictures' own colours.
constexpr picture::Rgb kAreaOutline{255, 255, 0};

// The area outline's entry is appended after every entry built from the pictures' colours.
std::vector<LegendEntry> LegendEntries() {
  std::vector<LegendEntry> entries;
  for (const LegendLine& line : LegendLines(picture::ColoursOfThePictures())) {
    entries.push_back({{line.Colour.R, line.Colour.G, line.Colour.B}, line.Shows});
  }
  entries.push_back({kAreaOutline, std::string(kAreaLegend)});
  return entries;
}

// The rectangle from one tile to another, whichever way the drag went.
MapArea AreaBetween(GameCoordinates one, GameCoordinates other) {
  // A drag from (5,2) to (3,7) gives the corners (3,2) and (5,7), the same rectangle as a drag the
  // other way.
  return {{std::min(one.X, other.X), std::min(one.Y, other.Y)}, {std::max(one.X, other.X), std::max(one.Y, other.Y)}};
}

// Choice 0 means no limit, and also stands for zero or several owners. kNoOwner maps to the last
// choice, and owner n in 0..kLargestCivilization maps to n + 1, so owner 2 is choice 3. Any other
// value falls back to 0; OnOwnerChosen reads these indices back.
int OwnerChoiceOf(const std::vector<int>& owners) {
  if (owners.size() != 1) return 0;
  if (owners.front() == kNoOwner) return static_cast<int>(kOwnerChoices.size()) - 1;
  return owners.front() >= 0 && owners.front() <= kLargestCivilization ? owners.front() + 1 : 0;
}

// An unset river limit is choice 0, true is 1 and false is 2, the indices OnRiverChosen reads
// back.
int RiverChoiceOf(std::optional<bool> river) { return !river ? 0 : *river ? 1 : 2; }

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
    // Each lstApply row is tried as the filter row kFirstImprovementFilterRow + row, so a row is
    // listed when PickRule, given that row alone, picks these improvements.
    const PickRule rule = PickRule::For({kFirstImprovementFilterRow + static_cast<int>(row)});
    if (rule.PicksImprovements(improvements)) holding.push_back(rows[row]);
  }
  return holding;
}

}  // namespace

MapWindow::MapWindow(MapWindowView& view, MapWindowListener& listener) : view_(view), listener_(listener) {}

void MapWindow::Show(bool shown) {
  // Showing the window twice in the same state does nothing; the legend is sent only on the first
  // showing.
  if (shown == shown_) return;
  shown_ = shown;
  if (shown_) {
    if (!legendShown_) view_.SetMapLegend(LegendEntries());
    legendShown_ = true;
    ShowLimits();
    Draw();
  }
  view_.ShowMapWindow(shown_);
}

void MapWindow::Update(MapWindowContent content) {
  // A new load or another map resets zoom, scroll and any drag, because tile positions from the
  // old map do not carry over; the same map with a changed request keeps them.
  const bool otherMap = content.LoadNumber != content_.LoadNumber || content.Map != content_.Map;
  content_ = std::move(content);
  if (otherMap) {
    zoomed_.reset();
    offset_ = {};
    dragFrom_.reset();
    dragArea_.reset();
  }
  // The picture is marked out of date even while hidden, so the next Show repaints from this
  // content.
  outOfDate_ = true;
  if (shown_) {
    ShowLimits();
    Draw();
  }
}

void MapWindow::ShowLimits() {
  const TileLimits& where = content_.Request.Where;
  view_.ShowLimits({OwnerChoiceOf(where.Owners), RiverChoiceOf(where.River), LandmassesText(where.Landmasses),
                    AreaText(where.Area), content_.Save != nullptr && content_.Save->IsHeld()});
}

int MapWindow::Scale() const { return zoomed_.value_or(FitScale()); }

int MapWindow::FitScale() const {
  // Without a shape the scale is 1. Otherwise the scale grows while the next step still fits both
  // sides: a 40 by 30 shape gives a unit picture of 81 by 30, so a 500 by 200 viewport allows
  // scale 6 (486 by 180) but not 7.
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
  // The offset is held between 0 and how far the picture overhangs the viewport; a picture smaller
  // than the viewport pins it at 0.
  const PixelSize picture = PictureSize(Scale());
  return {std::clamp(offset.X, 0, std::max(0, picture.Width - viewport_.Width)),
          std::clamp(offset.Y, 0, std::max(0, picture.Height - viewport_.Height))};
}

// Works out each tile's paint anew: the map, its request or its tiles have changed.
void MapWindow::Paint() {
  // The flag, the shape and the paints are cleared first, so every early return leaves Draw with
  // no shape and nothing to draw.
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
  // No scale is ever 0, so after this the next OnResized always redraws.
  drawnScale_ = 0;
}

void MapWindow::Draw() {
  if (outOfDate_) Paint();
  if (!shape_) return;
  const int scale = Scale();
  picture::PixelImage image = picture::LayOut(paints_, *shape_, scale);
  // The area being dragged, or else the one the request is limited to, outlined.
  const std::optional<MapArea> area = dragArea_ ? dragArea_ : content_.Request.Where.Area;
  // The outline needs one spare palette slot; if the palette already holds 2^BitsPerPixel colours,
  // for example 16 at 4 bits, the area is drawn without an outline.
  if (area && image.Palette.size() < (std::size_t{1} << image.BitsPerPixel)) {
    std::vector<std::uint8_t> inside(paints_.size(), 0);
    // Each tile inside the area is marked by its game coordinates, and OutlineTiles borders them
    // with the newly added last palette index.
    for (std::size_t g = 0; g < inside.size(); ++g) inside[g] = area->Contains(CoordinatesOf(g, *shape_));
    image.Palette.push_back(kAreaOutline);
    picture::OutlineTiles(image, *shape_, scale, inside, static_cast<std::uint8_t>(image.Palette.size() - 1));
  }
  view_.ShowMapPicture(image);
  drawnScale_ = scale;
  offset_ = Clamped(offset_);
  view_.ScrollMapTo(offset_);
}

void MapWindow::OnResized(PixelSize viewport) {
  viewport_ = viewport;
  // Only a change in the fitted scale causes a redraw; while the user's zoom holds, Scale() stays
  // at drawnScale_.
  if (shown_ && shape_ && Scale() != drawnScale_) Draw();
}

std::optional<std::size_t> MapWindow::TileAtPixel(PixelPoint inPicture) const {
  if (!shape_) return std::nullopt;
  return picture::TileUnderPixel(inPicture.X, inPicture.Y, *shape_, drawnScale_);
}

void MapWindow::OnPointerAt(std::optional<PixelPoint> inPicture) {
  const std::optional<std::size_t> tile = inPicture ? TileAtPixel(*inPicture) : std::nullopt;
  // While the button is held, reaching a tile other than the starting one turns the press into a
  // drag and redraws its rectangle.
  if (dragFrom_ && tile && *tile != *dragFrom_) {
    dragMoved_ = true;
    dragArea_ = AreaBetween(CoordinatesOf(*dragFrom_, *shape_), CoordinatesOf(*tile, *shape_));
    Draw();
  }
  if (!tile) {
    view_.SetMapStatus({});
    return;
  }
  const TileRecord record = content_.Save->Tiles(content_.Map)[*tile];
  const GameCoordinates at = CoordinatesOf(*tile, *shape_);
  view_.SetMapStatus(TileStatus({at.X, at.Y, TerrainName(TerrainOf(record.Terrain)),
                                 Holding(record.Improvements, content_.Save->MapCount()), LandmassOf(record),
                                 OwnerOf(record), HasRiver(record)}));
}

void MapWindow::OnPressed(PixelPoint inPicture, bool shift) {
  const std::optional<std::size_t> tile = TileAtPixel(inPicture);
  if (!tile) return;
  // Shift+click toggles the tile's landmass: it is removed if present, otherwise inserted at its
  // sorted place, which keeps an ascending list ascending.
  if (shift) {
    const int landmass = LandmassOf(content_.Save->Tiles(content_.Map)[*tile]);
    ChangeLimits([landmass](TileLimits& limits) {
      std::vector<int>& landmasses = limits.Landmasses;
      const auto known = std::find(landmasses.begin(), landmasses.end(), landmass);
      if (known != landmasses.end()) {
        landmasses.erase(known);
      } else {
        landmasses.insert(std::upper_bound(landmasses.begin(), landmasses.end(), landmass), landmass);
      }
    });
    return;
  }
  // A plain press only starts a possible drag; the limits change on release.
  dragFrom_ = tile;
  dragMoved_ = false;
}

void MapWindow::OnReleased(PixelPoint inPicture) {
  if (!dragFrom_) return;
  // Both drag fields are taken and cleared together, so no return below leaves a drag in progress.
  const std::optional<std::size_t> from = std::exchange(dragFrom_, std::nullopt);
  const std::optional<MapArea> dragged = std::exchange(dragArea_, std::nullopt);
  const std::optional<std::size_t> tile = TileAtPixel(inPicture);
  if (!dragMoved_) {
    // A click: the area goes.
    ChangeLimits([](TileLimits& limits) { limits.Area.reset(); });
    return;
  }
  // Released over a tile, the area runs from the start tile to that tile; released off the
  // picture, the last rectangle drawn during the drag is kept.
  const std::optional<MapArea> area =
      tile ? AreaBetween(CoordinatesOf(*from, *shape_), CoordinatesOf(*tile, *shape_)) : dragged;
  ChangeLimits([area](TileLimits& limits) { limits.Area = area; });
}

void MapWindow::OnOwnerChosen(int index) {
  ChangeLimits([index](TileLimits& limits) {
    // Index 0 or an index out of range clears the owner limit, the last index means kNoOwner, and
    // any other index n limits to owner n - 1, so choice 3 is owner 2.
    const int last = static_cast<int>(kOwnerChoices.size()) - 1;
    if (index <= 0 || index > last) {
      limits.Owners.clear();
    } else {
      limits.Owners = {index == last ? kNoOwner : index - 1};
    }
  });
}

void MapWindow::OnRiverChosen(int index) {
  ChangeLimits([index](TileLimits& limits) {
    if (index == 1 || index == 2) {
      limits.River = index == 1;
    } else {
      limits.River.reset();
    }
  });
}

void MapWindow::OnAnyLandmass() {
  ChangeLimits([](TileLimits& limits) { limits.Landmasses.clear(); });
}

void MapWindow::OnEscape() {
  // The first Esc clears a drawn or dragged area; only an Esc with no area hides the window, and
  // the listener is told so that it can uncheck the menu.
  if (content_.Request.Where.Area || dragArea_) {
    dragFrom_.reset();
    dragArea_.reset();
    ChangeLimits([](TileLimits& limits) { limits.Area.reset(); });
    return;
  }
  Show(false);
  listener_.OnMapWindowHidden();
}

void MapWindow::ChangeLimits(const std::function<void(TileLimits&)>& change) {
  // Limits belong to a request of a file shown.
  if (content_.Save == nullptr || !content_.Save->IsHeld()) return;
  // The change works on a copy and leaves content_ as it is; the new limits reach the window only
  // when the listener sends a new Update.
  TileLimits limits = content_.Request.Where;
  change(limits);
  if (limits == content_.Request.Where) {
    if (shown_) Draw();  // a drag that came back where it was: its outline goes
    return;
  }
  listener_.OnLimitsChosen(limits);
}

// The point of the map under `around` stays where it is, as far as the picture allows.
void MapWindow::OnZoom(int steps, PixelPoint around) {
  if (!shape_ || steps == 0) return;
  const int before = Scale();
  const int after = std::clamp(before + steps, 1, picture::kLargestScale);
  if (after == before) return;
  zoomed_ = after;
  const PixelPoint inPicture{offset_.X + around.X, offset_.Y + around.Y};
  // The picture point under `around` is scaled and `around` is subtracted so that it stays put:
  // with offset 100, the pointer at 50 and a zoom from 2 to 3, point 150 becomes 225, giving a new
  // offset of 175.
  offset_ = {inPicture.X * after / before - around.X, inPicture.Y * after / before - around.Y};
  if (shown_) Draw();
}

void MapWindow::OnScrolled(PixelPoint offset) { offset_ = Clamped(offset); }

void MapWindow::OnDragged(int dx, int dy) {
  // Dragging right moves the view left, so dx is subtracted; a clamped move that changes nothing
  // is not sent to the face.
  const PixelPoint moved = Clamped({offset_.X - dx, offset_.Y - dy});
  if (moved == offset_) return;
  offset_ = moved;
  view_.ScrollMapTo(offset_);
}

}  // namespace tilewright
