#pragma once

#include <QScrollArea>
#include <vector>

#include "window_model/map_window_view.h"

namespace tilewright {

// The map window's legend: a swatch of each colour of the picture beside what it shows, in two
// columns below the map. It scrolls when the window is made smaller than it.
class MapLegend final : public QScrollArea {
  Q_OBJECT

 public:
  explicit MapLegend(QWidget* parent);

  void SetEntries(const std::vector<LegendEntry>& entries);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace tilewright
