// The Qt menu bar where it could go astray on its own: which menu holds which command, with the
// keys Linux desktops give them; the files loaded last, kept in the user's settings between runs;
// an "&" in a path; the program's version in About.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "window/recent_files_settings.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using MenuBarTest = WindowTest;

// Each menu's title and its commands, as Qt shows them: the caption, a tab, the shortcuts.
struct MenuShown {
  const char* Title;
  std::vector<const char*> Commands;
};

TEST_F(MenuBarTest, EachMenuHoldsItsCommandsWithTheKeysOfLinux) {
  const MenuShown expected[] = {
      {"&File", {"&Open...\tCtrl+O", "Open &Recent", "E&xit\tCtrl+Q"}},
      {"&Edit", {"&Undo Apply\tCtrl+Z", "&Redo Apply\tCtrl+Y, Ctrl+Shift+Z"}},
      {"&View", {"&Map\tCtrl+M"}},
      {"&Help", {"&Help\tF1", "&About Tilewright"}},
  };
  const QList<QAction*> menus = window_->MenuBar()->actions();
  ASSERT_EQ(menus.size(), std::ssize(expected));
  for (qsizetype i = 0; i < menus.size(); ++i) {
    const MenuShown& shown = expected[i];
    EXPECT_EQ(menus[i]->text(), QLatin1String(shown.Title));
    const QMenu* menu = QMenu::menuInAction(menus[i]);
    ASSERT_NE(menu, nullptr) << shown.Title;
    std::vector<std::string> commands;
    for (const QAction* command : menu->actions()) {
      QString text = command->text();
      if (!command->shortcuts().isEmpty()) {
        QStringList keys;
        for (const QKeySequence& key : command->shortcuts()) keys << key.toString(QKeySequence::PortableText);
        text += QLatin1Char('\t') + keys.join(QStringLiteral(", "));
      }
      commands.push_back(text.toStdString());
    }
    EXPECT_EQ(commands, std::vector<std::string>(shown.Commands.begin(), shown.Commands.end())) << shown.Title;
  }
  EXPECT_TRUE(window_->MenuAction(MenuCommand::Map)->isCheckable());
}

TEST_F(MenuBarTest, RedoByTheKeysOfLinuxAndExitByCtrlQ) {
  const auto path = WriteSave("one.sav", {.Version = 39, .TileCount = 40});
  ShowWindow();
  Browse(path);
  ClickRow(LstApply(), 4);
  ClickRow(LstImprove(), 0);
  ClickRow(LstImprove(), 10, Qt::ShiftModifier);
  QtFace::Click(Control::cmdApply);
  const std::vector<std::uint8_t> applied = ReadBytes(path);
  PressKeys("Ctrl+Z");
  ASSERT_NE(ReadBytes(path), applied);
  PressKeys("Ctrl+Shift+Z");
  EXPECT_EQ(ReadBytes(path), applied);
  EXPECT_TRUE(window_->isVisible());
  PressKeys("Ctrl+Q");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(FileHeld());
}

// With no settings of its own given, the window keeps the files loaded last where Qt keeps a
// user's settings: under the test's own XDG_CONFIG_HOME, never the real user's.
TEST_F(MenuBarTest, TheFilesLoadedLastAreKeptInTheUsersSettingsBetweenRuns) {
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(configHome.isEmpty()) << "the test's main gives the tests a settings folder";
  ASSERT_NE(configHome, QDir::homePath() + QStringLiteral("/.config"));
  const auto path = WriteSave("kept & found.sav", {.Version = 39});
  const std::string shown = "&1 " + (dir_ / "kept && found.sav").string();
  {
    FrmMain first;
    first.LoadWhenShown(path);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    QApplication::processEvents();
    EXPECT_EQ(first.RecentFileActions()[0]->text().toStdString(), shown);
    first.close();
  }
  const QString kept = configHome + QStringLiteral("/Tilewright/Tilewright.conf");
  ASSERT_TRUE(QFile::exists(kept));
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains(QFile::encodeName(QString::fromStdString(path.string()))));

  // Started anew, the window offers the file, its "&" shown as itself.
  const FrmMain second;
  const QAction* entry = second.RecentFileActions()[0];
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->text().toStdString(), shown);
  EXPECT_EQ(entry->iconText().toStdString(), "1 " + path.string()) << "as the menu shows it";
}

TEST_F(MenuBarTest, ANameThatIsNotUtf8IsKeptAsItsBytes) {
  const QString settings = QString::fromStdString((dir_ / "settings.conf").string());
  const std::vector<std::filesystem::path> files = {std::string("/saves/caf\xe9.sav"), "/saves/plain.sav"};
  RecentFilesIn(settings)->Save(files);
  EXPECT_EQ(RecentFilesIn(settings)->Load(), files);
}

// An entry chosen loads its file; a file that is gone gives the load's message and leaves the
// menu, which the menu rebuilds while it is still handling the entry chosen.
TEST_F(MenuBarTest, AnEntryOfAFileThatIsGoneLeavesOpenRecent) {
  const auto first = WriteSave("first.sav", {.Version = 39});
  const auto second = WriteSave("second.sav", {.Version = 39});
  ShowWindow();
  Browse(first);
  Browse(second);
  ASSERT_EQ(RecentFiles(), (std::vector<std::string>{"&1 " + second.string(), "&2 " + first.string()}));
  std::filesystem::remove(first);
  PressKeys("Alt+F");
  PressKeys("R");
  PressKeys("2");
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_TRUE(log_->Messages[0].Warning);
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{"&1 " + second.string()});
  EXPECT_EQ(TxtFile()->text().toStdString(), "");
  PressKeys("Alt+F");
  PressKeys("R");
  PressKeys("1");
  EXPECT_EQ(TxtFile()->text().toStdString(), second.string());
}

TEST_F(MenuBarTest, AboutTellsTheVersionTheProgramGives) {
  const QString before = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  QtFace face(std::make_shared<FaultPlan>());
  QCoreApplication::setApplicationVersion(before);
  face.ShowWindow();
  face.PressKeys("Alt+H");
  face.PressKeys("A");
  ASSERT_EQ(face.Messages().size(), 1u);
  EXPECT_EQ(face.Messages()[0].Text.substr(0, 17), "Tilewright 9.8.7\n");
}

}  // namespace
}  // namespace tilewright::testing
