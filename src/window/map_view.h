#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>

#include "picture/pixel_image.h"
#include "window_model/map_window.h"

namespace tilewright {

// The part of the map window that shows the map's picture, one picture pixel to one screen
// pixel, scrolled by its scroll bars. It hands the pointer, a drag with any button, the wheel,
// the scroll bars and its size to the model's map window; what is drawn and at which scale is
// the model's. The scroll bars are always there, so the part that shows the picture keeps the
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
  std::optional<PixelPoint> InPicture(QPoint inViewport) const;

  MapWindow& events_;
  QImage image_;
  // Set while the model's own changes are carried out: they do not come back as the user's.
  bool quiet_ = false;
  std::optional<QPoint> dragFrom_;  // where the pointer was, on the screen, as a drag went on
  int wheelRest_ = 0;               // turns of a fine wheel that do not make a notch yet
};

}  // namespace tilewright
