// A save file dragged from a file manager onto the window: it loads exactly as Browse... does.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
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

// Opening a file leaves it where it is: a drop is taken as a copy (or else a link), never as
// a move, after which the file manager would delete the user's file.
bool TakeWithoutMoving(QDropEvent* event) {
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
    if (event->possibleActions().testFlag(action)) {
      event->setDropAction(action);
      event->accept();
      return true;
    }
  }
  event->ignore();
  return false;
}

}  // namespace

void FrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedFile(event->mimeData()).isEmpty() || !TakeWithoutMoving(event)) event->ignore();
}

void FrmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (DraggedFile(event->mimeData()).isEmpty() || !TakeWithoutMoving(event)) event->ignore();
}

void FrmMain::dropEvent(QDropEvent* event) {
  const QString file = DraggedFile(event->mimeData());
  if (file.isEmpty() || !TakeWithoutMoving(event)) return;
  // The load may show a message box; the file manager must not wait on it to end its drag.
  QTimer::singleShot(0, this, [this, file] { LoadCommand(file); });
}

}  // namespace tilewright
