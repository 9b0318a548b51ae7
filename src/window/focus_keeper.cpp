/*
 * Takes note of the control that had the focus when made, and on Restore or destruction gives it
 * back, or gives it to the fallback if that control is disabled or hidden.
 */
#include "window/focus_keeper.h"

#include <QWidget>

namespace tilewright {

FocusKeeper::FocusKeeper(QWidget& window, QWidget& fallback)
    : window_(window), fallback_(fallback), kept_(window.focusWidget()) {}

FocusKeeper::~FocusKeeper() { Restore(); }

void FocusKeeper::Restore() {
  if (kept_ == nullptr) return;  // nothing had the focus: leave it to Qt
  QWidget* target = kept_->isEnabled() && kept_->isVisibleTo(&window_) ? kept_.data() : &fallback_;
  if (window_.focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace tilewright
