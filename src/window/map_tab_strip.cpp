#include "window/map_tab_strip.h"

namespace tilewright {

MapTabStrip::MapTabStrip(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(true);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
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
