#pragma once

#include <QPointer>

class QWidget;

namespace tilewright {

// Keeps the keyboard focus where the user left it while the program disables and enables
// controls. Qt hands the focus of a control that is disabled or hidden on to the next one in the
// tab order, which may be a button such as Apply: the user's next Enter would press it.
class FocusKeeper {
 public:
  // `fallback` takes the focus if the control that had it cannot take it back; it should be a
  // control where Enter presses nothing.
  FocusKeeper(QWidget& window, QWidget& fallback);
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

  // Puts the focus back now, as before a message box that returns the focus when it closes.
  void Restore();

 private:
  QWidget& window_;
  QWidget& fallback_;
  QPointer<QWidget> kept_;
};

}  // namespace tilewright
