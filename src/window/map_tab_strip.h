#pragma once

#include <QTabBar>

namespace tilewright {

// The map tab strip: every tab has the same fixed width, whatever its caption.
class MapTabStrip : public QTabBar {
  Q_OBJECT

 public:
  explicit MapTabStrip(QWidget* parent = nullptr);

  void SetFixedTabWidth(int pixels);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  int tabWidth_ = 0;
};

}  // namespace tilewright
