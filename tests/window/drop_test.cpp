// What a drag brings, as Qt hands it to the window: where it is dropped, whether it moves the
// file, and what is no file to open. The load itself is checked with the other face's.
// The drag goes in through the window's platform window, as a real drag does, so the events
// find their way past the controls under the pointer.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

class DropTest : public WindowTest {
 protected:
  void SetUp() override { ShowWindow(); }

  static constexpr Qt::DropActions kAnyAction = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

  // Drags `data` in over the control `overName`; returns whether the window would take it, and
  // keeps the action it would take in `action_`.
  bool DragIn(const QMimeData& data, const char* overName = "txtFile", Qt::DropActions actions = kAnyAction,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* over = Find<QWidget>(overName);
    at_ = over->mapTo(window_.get(), over->rect().center());
    QDragEnterEvent enter(at_, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(window_->windowHandle(), &enter);
    action_ = enter.dropAction();
    return enter.isAccepted();
  }

  // Lets go of the dragged data where it was dragged in, and waits for the load it starts.
  void DropAndWait(const QMimeData& data, Qt::DropActions actions = kAnyAction,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QDropEvent drop(at_, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(window_->windowHandle(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    action_ = drop.dropAction();
    QTest::qWait(50);
  }

  // Takes the drag away again, as the pointer leaving the window does.
  void DragAway() {
    QDragLeaveEvent leave;
    QApplication::sendEvent(window_->windowHandle(), &leave);
  }

  static std::unique_ptr<QMimeData> Files(const std::vector<std::filesystem::path>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const auto& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    data->setUrls(urls);
    return data;
  }

  QPoint at_;
  Qt::DropAction action_ = Qt::IgnoreAction;
};

TEST_F(DropTest, DroppedSaveLoadsUnderTheBusyCursorAndShowsTheFile) {
  for (const char* over : {"txtFile", "lstApply", "cmdBrowse"}) {
    SCOPED_TRACE(over);
    const auto path = WriteSave(std::string("dropped-on-") + over + ".sav", {.Version = 49, .ExtraMaps = 2});
    const auto data = Files({path});
    ASSERT_TRUE(DragIn(*data, over));
    DropAndWait(*data);
    EXPECT_EQ(TxtFile()->text(), QString::fromStdString(path.string()));
    EXPECT_TRUE(FileHeld());
    EXPECT_EQ(TabMaps()->count(), 3);
    EXPECT_EQ(LstApply()->count(), 11);
  }
  EXPECT_EQ(log_->BusyWhileOpening, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(log_->Messages.empty());
  EXPECT_EQ(log_->ChooserShown, 0);
}

TEST_F(DropTest, AMoveIsTakenAsACopySoTheFileManagerKeepsTheFile) {
  // Shift asks file managers for a move, after which they delete the source.
  const auto path = WriteSave("moved.sav", {.Version = 44});
  const auto data = Files({path});
  ASSERT_TRUE(DragIn(*data, "txtFile", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier));
  EXPECT_EQ(action_, Qt::CopyAction);
  DropAndWait(*data, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
  EXPECT_EQ(action_, Qt::CopyAction);
  EXPECT_EQ(TxtFile()->text(), QString::fromStdString(path.string()));

  // A drag that can only move is refused.
  EXPECT_FALSE(DragIn(*data, "txtFile", Qt::MoveAction));
  DragAway();
}

TEST_F(DropTest, RefusesAnythingButOneLocalFile) {
  const auto one = WriteSave("one.sav", {.Version = 40});
  const auto two = WriteSave("two.sav", {.Version = 40});
  auto twoFiles = Files({one, two});
  auto webAddress = std::make_unique<QMimeData>();
  webAddress->setUrls({QUrl(QStringLiteral("https://example.org/one.sav"))});
  auto plainText = std::make_unique<QMimeData>();
  plainText->setText(QString::fromStdString(one.string()));
  auto fileAndWebAddress = std::make_unique<QMimeData>();
  fileAndWebAddress->setUrls({QUrl::fromLocalFile(QString::fromStdString(one.string())),
                              QUrl(QStringLiteral("https://example.org/one.sav"))});

  for (const QMimeData* data : {twoFiles.get(), webAddress.get(), plainText.get(), fileAndWebAddress.get()}) {
    SCOPED_TRACE(data->formats().join(QLatin1Char(' ')).toStdString() + " " + data->text().toStdString());
    EXPECT_FALSE(DragIn(*data));
    DragAway();
  }
  EXPECT_EQ(TxtFile()->text(), QString());
  EXPECT_TRUE(log_->BusyWhileOpening.empty());
}

}  // namespace
}  // namespace tilewright::testing
