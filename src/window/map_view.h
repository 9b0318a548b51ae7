#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>

#include "picture/pixel_image.h"
#include "window_model/map_window.h"

namespace tilewright {

// The part of the map window that shows the map's picture, one picture pixel to one screen
// pixel, scrolled by its scroll bars. It hands the pointer, the left button's presses and
// releases, a drag with any other button, the wheel, the scroll bars and its size to the model's
// map window; what is drawn, at which scale, and what a click or a drag sets is the model's. The scroll bars are always there, so the part that shows the picture keeps the
// size the model fits the map to, whether the picture needs them or not.
class MapView final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  MapView(MapWindow& events, QWidget* parent);

  void ShowPicture(const picture::PixelImage& image);
  void ClearPicture();
  // Puts this pixel of the picture at the top-left corner of the part shown.
  void ScrollTo(PixelPoint offset);

  QSize PictureSize() const { return image_.size(); }
  // Where a pixel of the picture stands in the viewport, as it is scrolled now.
  QPoint InViewport(PixelPoint inPicture) const;

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UpdateRanges();
  QPoint Offset() const;
  // The pixel of the picture at a point of the viewport, if the picture is there.
  std::optional<PixelPoint> InPicture(QPoint inViewport) const;
  // The same, wherever it is: beside the picture too.
  PixelPoint OfPicture(QPoint inViewport) const;

  MapWindow& events_;
  QImage image_;
  // Set while the model's own changes are carried out: they do not come back as the user's.
  bool quiet_ = false;
  std::optional<QPoint> panFrom_;  // where the pointer was, on the screen, as a pan went on
  int wheelRest_ = 0;               // turns of a fine wheel that do not make a notch yet
};

}  // namespace tilewright
