#pragma once

#include <QColor>

class QWidget;

namespace tilewright {

// The two system colours the window uses: the background of an editable field, and the face
// of a button.
QColor WindowBackgroundColour();
QColor ButtonFaceColour();

// Paints the background of a text box, list or drop-down list in every state.
void SetFieldBackground(QWidget& widget, const QColor& colour);

}  // namespace tilewright
