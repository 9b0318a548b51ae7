#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/request.h"
#include "editing/map_geometry.h"
#include "picture/tile_paints.h"
#include "savefile/save_file.h"
#include "window_model/design_layout.h"
#include "window_model/map_window_view.h"

namespace tilewright {

// What the map window shows: one map of the file shown, with the tiles its request would change
// marked, as Apply would change them now.
struct MapWindowContent {
  const SaveFile* Save = nullptr;  // null while no file is shown
  std::size_t Map = 0;             // numbered from 0
  tilewright::Request Request;     // the map's request, carried out as Apply would now
  std::string FileName;  // as messages name the file
  std::size_t LoadNumber = 0;  // counts the loads, so that another file is told from the same one
};

// Who keeps the limits the map window sets: they are part of the current map's request.
class MapWindowListener {
 public:
  virtual ~MapWindowListener() = default;
  // The user set new limits for the map shown.
  virtual void OnLimitsChosen(const TileLimits& limits) = 0;
  // The window hid itself (Esc in it).
  virtual void OnMapWindowHidden() = 0;
};

// The map window: what it shows of the current map, which tile is under the pointer, the scale
// and the part of the map in view, and the limits the user sets in it: an area dragged on the
// map, an owner and a river chosen in its bar, landmasses taken with Shift+click. It draws only
// while it is shown; hidden, it notes that its picture is out of date and draws it when shown
// again.
class MapWindow {
 public:
  MapWindow(MapWindowView& view, MapWindowListener& listener);

  bool IsShown() const { return shown_; }
  void Show(bool shown);
  // What the window shows has changed: another map, another request, another file, new tiles.
  void Update(MapWindowContent content);

  // The face's events: the size of the part that shows the picture; the pointer over the picture
  // (nothing when it left it); the wheel or the + and - keys, by steps, around a point of the
  // part shown; the part shown scrolled by the scroll bars; a drag by this many pixels.
  void OnResized(PixelSize viewport);
  void OnPointerAt(std::optional<PixelPoint> inPicture);
  void OnZoom(int steps, PixelPoint around);
  void OnScrolled(PixelPoint offset);
  void OnDragged(int dx, int dy);

  // The left button pressed over the picture, with Shift held or not, and let go: a drag from one
  // tile to another limits the request to the rectangle between them, a click clears the area,
  // and Shift+click takes the tile's landmass (or gives it back). The pointer's moves in between
  // come as OnPointerAt. Other buttons pan (OnDragged).
  void OnPressed(PixelPoint inPicture, bool shift);
  void OnReleased(PixelPoint inPicture);
  // The bar's choices: indices into kOwnerChoices and kRiverChoices, and its button.
  void OnOwnerChosen(int index);
  void OnRiverChosen(int index);
  void OnAnyLandmass();
  // Esc in the window: it clears the area, if there is one; otherwise it hides the window.
  void OnEscape();

  // Each tile is 2 x Scale() pixels wide and Scale() high.
  int Scale() const;

 private:
  void Draw();
  void Paint();
  void ShowLimits();
  std::optional<std::size_t> TileAtPixel(PixelPoint inPicture) const;
  // The limits of the map shown, changed by `change`, handed to the listener.
  void ChangeLimits(const std::function<void(TileLimits&)>& change);
  int FitScale() const;
  PixelSize PictureSize(int scale) const;
  PixelPoint Clamped(PixelPoint offset) const;

  MapWindowView& view_;
  MapWindowListener& listener_;
  bool shown_ = false;
  bool legendShown_ = false;
  bool outOfDate_ = true;
  MapWindowContent content_;
  std::optional<MapShape> shape_;
  std::vector<picture::Paint> paints_;
  PixelSize viewport_{};
  std::optional<int> zoomed_;  // a scale the user chose; otherwise the map fits the window
  int drawnScale_ = 0;
  PixelPoint offset_{};
  // A drag of the left button: the tile it started on, and whether it has reached another.
  std::optional<std::size_t> dragFrom_;
  bool dragMoved_ = false;
  std::optional<MapArea> dragArea_;  // the area drawn while the button is held
};

}  // namespace tilewright
