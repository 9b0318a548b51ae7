#include "window/message_sink.h"

#include <QMessageBox>

namespace tilewright {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QStringLiteral("Tilewright"), text, QMessageBox::Ok, parent);
  // Messages hold file names, which may look like markup: show them as they are.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void MessageBoxSink::ShowWarning(const QString& text) { ShowBox(parent_, QMessageBox::Warning, text); }

void MessageBoxSink::ShowInformation(const QString& text) { ShowBox(parent_, QMessageBox::Information, text); }

}  // namespace tilewright
