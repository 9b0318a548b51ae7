#pragma once

#include <QWidget>

#include "window_model/map_window.h"
#include "window_model/map_window_view.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tilewright {

// The map window's bar of limits above the map, in two rows: the owner's and the river's
// drop-down lists; then the landmasses taken with Shift+click beside the button that gives them
// back, and the area dragged on the map. It shows what the model tells it and hands the user's choices on.
class MapLimitsBar final : public QWidget {
  Q_OBJECT

 public:
  MapLimitsBar(MapWindow& events, QWidget* parent);

  void Show(const LimitsShown& limits);

  QComboBox* OwnerList() const { return owner_; }
  QComboBox* RiverList() const { return river_; }
  QLabel* Landmasses() const { return landmasses_; }
  QPushButton* AnyLandmass() const { return anyLandmass_; }
  QLabel* Area() const { return area_; }

 private:
  QComboBox* owner_;
  QComboBox* river_;
  QLabel* landmasses_;
  QPushButton* anyLandmass_;
  QLabel* area_;
};

}  // namespace tilewright
