#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

#include "window_model/map_window_view.h"

class QLabel;

namespace tilewright {

class MapLegend;
class MapLimitsBar;
class MapView;
class WindowModel;

// The map window: a second top-level window beside the main one, which the user can resize. It
// shows the bar of the request's limits, the model's picture of the current map (or the model's
// notice instead), the legend of its colours and a status line, and hands the user's actions in
// it to the model. Esc clears the area dragged on the map, or else hides the window, as its
// close box does; the program goes on.
class FrmMap final : public QWidget, public MapWindowView {
  Q_OBJECT

 public:
  FrmMap(WindowModel& model, QWidget* mainWindow);

  MapLimitsBar* Limits() const { return limits_; }
  MapView* View() const { return view_; }
  QLabel* Status() const { return status_; }
  QLabel* Notice() const { return notice_; }
  MapLegend* Legend() const { return legend_; }

  // MapWindowView.
  void ShowMapWindow(bool shown) override;
  void SetMapWindowTitle(std::string_view title) override;
  void ShowMapPicture(const picture::PixelImage& image) override;
  void ShowMapNotice(std::string_view text) override;
  void ScrollMapTo(PixelPoint offset) override;
  void SetMapStatus(std::string_view text) override;
  void SetMapLegend(const std::vector<LegendEntry>& entries) override;
  void ShowLimits(const LimitsShown& limits) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceBesideMainWindow();

  WindowModel& model_;
  QWidget* mainWindow_;
  MapLimitsBar* limits_;
  MapView* view_;
  MapLegend* legend_;
  QLabel* status_;
  QLabel* notice_;
  // Where the window stood, and how large it was, when it was last hidden.
  std::optional<QRect> kept_;
};

}  // namespace tilewright
