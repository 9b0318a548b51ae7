// A save file dragged from a file manager onto the window: it loads exactly as Browse... does.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "window/frm_main.h"

namespace tilewright {
namespace {

// The one local file being dragged, or the empty text when the drag holds anything else
// (several files, a web address, plain text): the window opens one file at a time.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

}  // namespace

void FrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void FrmMain::dropEvent(QDropEvent* event) {
  const QString file = DraggedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // The load may show a message box; the file manager must not wait on it to end its drag.
  QTimer::singleShot(0, this, [this, file] { LoadCommand(file); });
}

}  // namespace tilewright
