#pragma once

#include <QSize>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tilewright {

// The size each kind of control needs to show its content whole, measured by the control's own
// font and style (QStyle::sizeFromContents and the widgets' own size hints), so that a new
// caption, font or style is measured as it is.

// The widest of the captions with the style's margins and frame.
QSize NeededSize(const QPushButton& button, const QStringList& captions);
// The widest of the items, with the style's frame and drop-down arrow.
QSize NeededSize(const QComboBox& combo, const QStringList& items);
// One line of text with the style's frame; any width will do, a long path scrolls.
QSize NeededSize(const QLineEdit& edit);
// The frame's title: its width, and the height the style keeps free above the contents.
QSize NeededSize(const QGroupBox& frame);
// The widest of the texts the label shows in turn.
QSize NeededSize(const QLabel& label, const QStringList& texts);
// The widest of the rows the list will hold, beside a vertical scroll bar, and one row high.
QSize NeededSize(const QListWidget& list, const QStringList& rows);

}  // namespace tilewright
