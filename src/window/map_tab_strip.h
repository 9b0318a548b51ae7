#pragma once

#include <QTabBar>

namespace tilewright {

// The map tab strip: every tab has the same fixed width, whatever its caption.
class MapTabStrip : public QTabBar {
  Q_OBJECT

 public:
  explicit MapTabStrip(QWidget* parent = nullptr);

  void SetFixedTabWidth(int pixels);
  // The size the style gives a tab with this caption, before any fixed width.
  QSize NeededTabSize(const QString& caption);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  int tabWidth_ = 0;
};

}  // namespace tilewright
