#include "window/map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "window/palette_image.h"

namespace tilewright {
namespace {

// What a wheel counts as one notch (QWheelEvent::angleDelta, in eighths of a degree).
constexpr int kNotch = 120;
// What an arrow key or a scroll bar's arrow scrolls.
constexpr int kScrollStep = 16;

// Resets a flag on every way out of a block.
class QuietWhile {
 public:
  explicit QuietWhile(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~QuietWhile() { flag_ = was_; }
  QuietWhile(const QuietWhile&) = delete;
  QuietWhile& operator=(const QuietWhile&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

MapView::MapView(MapWindow& events, QWidget* parent) : QAbstractScrollArea(parent), events_(events) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalScrollBar()->setSingleStep(kScrollStep);
  verticalScrollBar()->setSingleStep(kScrollStep);
  // The room beside a picture smaller than the window is not the map. The picture is drawn over
  // its part without a background first: only the room beside it is filled.
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  // However small the window is made, the scroll bars fit and some of the map shows.
  const int bars = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  setMinimumSize(bars + 2 * frameWidth() + kScrollStep, bars + 2 * frameWidth() + kScrollStep);
}

void MapView::ShowPicture(const picture::PixelImage& image) {
  const QuietWhile quiet(quiet_);
  ToScreenImage(image, image_);
  UpdateRanges();
  viewport()->update();
}

void MapView::ClearPicture() {
  const QuietWhile quiet(quiet_);
  image_ = QImage();
  UpdateRanges();
  viewport()->update();
}

void MapView::ScrollTo(PixelPoint offset) {
  const QuietWhile quiet(quiet_);
  horizontalScrollBar()->setValue(offset.X);
  verticalScrollBar()->setValue(offset.Y);
}

QPoint MapView::Offset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

QPoint MapView::InViewport(PixelPoint inPicture) const { return QPoint(inPicture.X, inPicture.Y) - Offset(); }

PixelPoint MapView::OfPicture(QPoint inViewport) const {
  const QPoint at = inViewport + Offset();
  return {at.x(), at.y()};
}

std::optional<PixelPoint> MapView::InPicture(QPoint inViewport) const {
  if (!image_.rect().contains(inViewport + Offset())) return std::nullopt;
  return OfPicture(inViewport);
}

void MapView::UpdateRanges() {
  const QSize shown = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, image_.width() - shown.width()));
  horizontalScrollBar()->setPageStep(shown.width());
  verticalScrollBar()->setRange(0, std::max(0, image_.height() - shown.height()));
  verticalScrollBar()->setPageStep(shown.height());
}

bool MapView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize: {
      // A smaller window may take the scroll bars back: that is the user's scrolling too.
      UpdateRanges();
      const QSize shown = viewport()->size();
      events_.OnResized({shown.width(), shown.height()});
      break;
    }
    case QEvent::Leave: events_.OnPointerAt(std::nullopt); break;
    default: break;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void MapView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect picture = image_.rect().translated(-Offset());
  const QRect shown = event->rect().intersected(picture);
  if (!shown.isEmpty()) painter.drawImage(shown, image_, shown.translated(Offset()));
  for (const QRect& beside : QRegion(event->rect()).subtracted(picture)) {
    painter.fillRect(beside, viewport()->palette().brush(QPalette::Dark));
  }
}

void MapView::scrollContentsBy(int dx, int dy) {
  viewport()->scroll(dx, dy);
  if (!quiet_) events_.OnScrolled({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

// The left button sets limits (a drag, a click, Shift+click); any other pans.
void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const std::optional<PixelPoint> at = InPicture(event->position().toPoint());
    if (at) events_.OnPressed(*at, event->modifiers().testFlag(Qt::ShiftModifier));
  } else if (!panFrom_) {
    panFrom_ = event->globalPosition().toPoint();
  }
  event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  // The screen's points, not the picture's: the picture moves under the pointer as it is panned.
  if (panFrom_ && (event->buttons() & ~Qt::LeftButton) != Qt::NoButton) {
    const QPoint at = event->globalPosition().toPoint();
    const QPoint moved = at - *panFrom_;
    panFrom_ = at;
    if (!moved.isNull()) events_.OnDragged(moved.x(), moved.y());
  }
  events_.OnPointerAt(InPicture(event->position().toPoint()));
  event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  // Let go beside the picture, a drag keeps the area it had drawn when it left.
  if (event->button() == Qt::LeftButton) events_.OnReleased(OfPicture(event->position().toPoint()));
  if ((event->buttons() & ~Qt::LeftButton) == Qt::NoButton) panFrom_.reset();
  event->accept();
}

void MapView::wheelEvent(QWheelEvent* event) {
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / kNotch;
  wheelRest_ -= notches * kNotch;
  if (notches != 0) {
    const QPoint at = event->position().toPoint();
    events_.OnZoom(notches, {at.x(), at.y()});
  }
  event->accept();
}

}  // namespace tilewright
