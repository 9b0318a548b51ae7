// The map window: its parts, its place beside the main window, and what the model tells it.
#include "window/frm_map.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "window/map_legend.h"
#include "window/map_limits_bar.h"
#include "window/map_view.h"
#include "window_model/window_model.h"

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The size it first opens at: room for a map of the game's usual sizes at a scale that shows its
// tiles, on any screen of today; narrower where that leaves it beside the main window.
constexpr QSize kFirstSize(720, 520);
constexpr int kLeastWidthBeside = 400;
// Between the main window and the map window.
constexpr int kGap = 8;

}  // namespace

FrmMap::FrmMap(WindowModel& model, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      model_(model),
      mainWindow_(mainWindow),
      limits_(new MapLimitsBar(model.MapWindowEvents(), this)),
      view_(new MapView(model.MapWindowEvents(), this)),
      legend_(new MapLegend(this)),
      status_(new QLabel(this)),
      notice_(new QLabel(this)) {
  setObjectName(QStringLiteral("frmMap"));
  view_->setObjectName(QStringLiteral("mapView"));
  legend_->setObjectName(QStringLiteral("mapLegend"));
  status_->setObjectName(QStringLiteral("mapStatus"));
  notice_->setObjectName(QStringLiteral("mapNotice"));

  // A long status line is cut at the window's edge rather than widening the window.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  status_->setMinimumHeight(status_->sizeHint().height());
  // The notice lies over the map's part, in its place.
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setWordWrap(true);
  notice_->setAutoFillBackground(true);
  notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  notice_->hide();

  auto* grid = new QGridLayout(this);
  grid->addWidget(limits_, 0, 0);
  grid->addWidget(view_, 1, 0);
  grid->addWidget(notice_, 1, 0);
  grid->addWidget(legend_, 2, 0);
  grid->addWidget(status_, 3, 0);
  grid->setRowStretch(1, 1);

  // The keyboard starts on the map, where + and - zoom, and Tab goes on along the bar.
  view_->setFocus();
  setTabOrder(view_, limits_->OwnerList());
  setTabOrder(limits_->OwnerList(), limits_->RiverList());
  setTabOrder(limits_->RiverList(), limits_->AnyLandmass());
}

// To the right of the main window, or else to its left, narrower if the screen asks for it; on a
// screen with no room beside it, as near as the screen allows. Its frame, not yet drawn, is taken
// to be as wide as the main window's.
void FrmMap::PlaceBesideMainWindow() {
  const QRect main = mainWindow_->frameGeometry();
  const QSize frame = main.size() - mainWindow_->size();
  const QScreen* screen = mainWindow_->screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), kFirstSize + frame);
  const int roomRight = area.right() - main.right() - kGap;
  const int roomLeft = main.left() - kGap - area.left();
  const bool right = roomRight >= std::min(kFirstSize.width() + frame.width(), kLeastWidthBeside) || roomRight >= roomLeft;
  const int room = std::max(roomRight, roomLeft);
  QSize outer = (kFirstSize + frame).boundedTo(area.size());
  if (room >= kLeastWidthBeside) outer.setWidth(std::min(outer.width(), room));
  resize(outer - frame);
  int left = right ? main.right() + 1 + kGap : main.left() - kGap - outer.width();
  left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  const int top = std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  move(left, top);
}

void FrmMap::ShowMapWindow(bool shown) {
  if (shown == isVisible()) return;
  if (!shown) {
    kept_ = QRect(pos(), size());
    const bool hadKeyboard = isActiveWindow();
    hide();
    // The keyboard goes back to the main window, whatever the window manager does.
    if (hadKeyboard) mainWindow_->activateWindow();
    return;
  }
  if (kept_) {
    move(kept_->topLeft());
    resize(kept_->size());
  } else {
    PlaceBesideMainWindow();
  }
  show();
  raise();
  activateWindow();
}

void FrmMap::SetMapWindowTitle(std::string_view title) { setWindowTitle(Text(title)); }

void FrmMap::ShowMapPicture(const picture::PixelImage& image) {
  notice_->hide();
  view_->ShowPicture(image);
}

void FrmMap::ShowMapNotice(std::string_view text) {
  view_->ClearPicture();
  notice_->setText(Text(text));
  notice_->show();
}

void FrmMap::ScrollMapTo(PixelPoint offset) { view_->ScrollTo(offset); }

void FrmMap::SetMapStatus(std::string_view text) { status_->setText(Text(text)); }

void FrmMap::SetMapLegend(const std::vector<LegendEntry>& entries) { legend_->SetEntries(entries); }

void FrmMap::ShowLimits(const LimitsShown& limits) { limits_->Show(limits); }

void FrmMap::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (held == Qt::NoModifier) {
    const QSize shown = view_->viewport()->size();
    const PixelPoint middle{shown.width() / 2, shown.height() / 2};
    switch (event->key()) {
      case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier) return model_.MapWindowEvents().OnEscape();
        break;
      case Qt::Key_Plus: return model_.MapWindowEvents().OnZoom(1, middle);
      case Qt::Key_Minus: return model_.MapWindowEvents().OnZoom(-1, middle);
      default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

void FrmMap::closeEvent(QCloseEvent* event) {
  // The model hides the window, and knows that it is hidden.
  event->ignore();
  model_.OnMapWindowClosed();
}

}  // namespace tilewright
