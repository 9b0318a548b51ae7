#include "window/map_tab_strip.h"

#include <QSignalBlocker>

namespace tilewright {

MapTabStrip::MapTabStrip(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(true);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
}

QSize MapTabStrip::NeededTabSize(const QString& caption) {
  // Qt measures a tab only once it is on the strip: add one for the moment.
  const QSignalBlocker quiet(this);
  const int index = addTab(caption);
  const QSize size = QTabBar::tabSizeHint(index);
  removeTab(index);
  return size;
}

void MapTabStrip::SetFixedTabWidth(int pixels) {
  tabWidth_ = pixels;
  updateGeometry();
  update();
}

QSize MapTabStrip::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (tabWidth_ > 0) size.setWidth(tabWidth_);
  return size;
}

QSize MapTabStrip::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

}  // namespace tilewright
