// Save files dragged from a file manager onto the window: the model says which drops it takes,
// and a file it takes loads exactly as Browse... loads it.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "window/frm_main.h"

namespace tilewright {
namespace {

// The local files being dragged; none when the drag holds anything else (a web address, plain
// text), which is no file to open.
std::vector<std::filesystem::path> DraggedFiles(const QMimeData* data) {
  std::vector<std::filesystem::path> files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files.push_back(QFileInfo(url.toLocalFile()).filesystemFilePath());
  }
  return files;
}

bool Takes(const QMimeData* data) { return WindowModel::TakesDrop(DraggedFiles(data).size()); }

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
  if (!Takes(event->mimeData()) || !TakeWithoutMoving(event)) event->ignore();
}

void FrmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (!Takes(event->mimeData()) || !TakeWithoutMoving(event)) event->ignore();
}

void FrmMain::dropEvent(QDropEvent* event) {
  std::vector<std::filesystem::path> files = DraggedFiles(event->mimeData());
  if (!WindowModel::TakesDrop(files.size()) || !TakeWithoutMoving(event)) return;
  // The load may show a message box; the file manager must not wait on it to end its drag.
  QTimer::singleShot(0, this, [this, files = std::move(files)] { model_.OnFilesDropped(files); });
}

}  // namespace tilewright
