#pragma once

#include <QString>

class QWidget;

namespace tilewright {

// Where the window's messages go: modal boxes captioned "Tilewright" in the program, a recorder
// in tests.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A warning with one OK button.
  virtual void ShowWarning(const QString& text) = 0;
  // Information, such as the usage guide, with one OK button.
  virtual void ShowInformation(const QString& text) = 0;
};

class MessageBoxSink final : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* parent) : parent_(parent) {}
  void ShowWarning(const QString& text) override;
  void ShowInformation(const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace tilewright
