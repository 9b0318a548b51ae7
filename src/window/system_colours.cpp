#include "window/system_colours.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

namespace tilewright {

QColor WindowBackgroundColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

void SetFieldBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, colour);
    // A drop-down list that cannot be typed into is drawn as a button.
    if (qobject_cast<QComboBox*>(&widget) != nullptr) palette.setColor(group, QPalette::Button, colour);
  }
  widget.setPalette(palette);
}

}  // namespace tilewright
