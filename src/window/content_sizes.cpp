/*
 * Works out the size each kind of widget needs to show the longest of several texts, so that a
 * layout can be sized for every caption or item it may show before any of them is set. Most of
 * them ask the widget's style to add its frame and margins around the measured text. The label
 * adds its own margins instead, and the line edit and group box give only a height or a least
 * width.
 */
#include "window/content_sizes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace tilewright {

QSize NeededSize(const QPushButton& button, const QStringList& captions) {
  QStyleOptionButton option;
  option.initFrom(&button);
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  QSize caption;
  // Measuring with TextShowMnemonic leaves out the & that marks a shortcut letter.
  for (const QString& text : captions) caption = caption.expandedTo(option.fontMetrics.size(Qt::TextShowMnemonic, text));
  // Left without its text, the option still brings the margins and frame, but not the least
  // width some styles give every captioned button, a habit of dialogs rather than room the
  // caption needs.
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, &button);
}

QSize NeededSize(const QComboBox& combo, const QStringList& items) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  int widest = 0;
  for (const QString& item : items) widest = std::max(widest, option.fontMetrics.horizontalAdvance(item));
  const QSize content(widest, option.fontMetrics.height());
  return combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, &combo);
}

QSize NeededSize(const QLineEdit& edit) { return QSize(0, edit.minimumSizeHint().height()); }

QSize NeededSize(const QGroupBox& frame) {
  // The height is only the top margin above the contents; the height of the contents is left to
  // the caller.
  return QSize(frame.minimumSizeHint().width(), frame.contentsMargins().top());
}

QSize NeededSize(const QLabel& label, const QStringList& texts) {
  const QMargins margins = label.contentsMargins();
  const QSize around(margins.left() + margins.right() + 2 * label.margin(),
                     margins.top() + margins.bottom() + 2 * label.margin());
  QSize widest;
  for (const QString& text : texts) widest = widest.expandedTo(label.fontMetrics().size(0, text));
  return widest + around;
}

QSize NeededSize(const QListWidget& list, const QStringList& rows) {
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = Qt::ElideNone;
  // Every row gets the same margins: the style lays out only the row with the widest text.
  int widestText = -1;
  for (const QString& row : rows) {
    const int width = option.fontMetrics.horizontalAdvance(row);
    if (width > widestText) {
      widestText = width;
      option.text = row;
    }
  }
  const QSize widest = list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list);
  const int frame = 2 * list.frameWidth();
  // The scroll bar's width is added as though it always shows, so the widest row is not covered
  // when it does.
  return QSize(widest.width() + frame + list.verticalScrollBar()->sizeHint().width(), widest.height() + frame);
}

}  // namespace tilewright
