// Browse... and the load: the busy cursor, the window's state and the one message.
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

class LoadCommandTest : public WindowTest {
 protected:
  void Browse(const std::filesystem::path& path) { Browse(QString::fromStdString(path.string())); }
  void Browse(const QString& path) {
    log_->NextChoices.push_back(path);
    Click("cmdBrowse");
  }
  void ExpectNoFile() {
    EXPECT_FALSE(FileHeld());
    EXPECT_EQ(TxtFile()->text(), QString());
    EXPECT_FALSE(Button("cmdOK")->isEnabled());
    EXPECT_FALSE(Button("cmdApply")->isEnabled());
    EXPECT_EQ(LstApply()->count(), 0);
    EXPECT_TRUE(TabMaps()->isHidden());
  }
};

TEST_F(LoadCommandTest, LoadsUnderTheBusyCursorAndShowsTheFile) {
  const auto path = WriteSave("three.sav", {.Version = 50, .TileCount = 5, .ExtraMaps = 2});
  Browse(path);
  EXPECT_EQ(log_->BusyWhileOpening, std::vector<bool>{true});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(log_->Messages.empty());
  EXPECT_EQ(TxtFile()->text(), QString::fromStdString(path.string()));
  EXPECT_EQ(TabMaps()->count(), 3);
  EXPECT_EQ(LstApply()->count(), 11);
  EXPECT_TRUE(FileHeld());
}

TEST_F(LoadCommandTest, CancelledDialogChangesNothing) {
  const auto path = WriteSave("one.sav", {.Version = 39});
  Browse(path);
  ClickRow(LstApply(), 3);
  Browse(QString());
  EXPECT_EQ(log_->ChooserShown, 2);
  EXPECT_TRUE(log_->Messages.empty());
  EXPECT_EQ(TxtFile()->text(), QString::fromStdString(path.string()));
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(Selected(LstApply()), "3");
  EXPECT_EQ(window_->MapRequests().Record(1).ApplyList, "3");
}

struct RefusedLoad {
  const char* Name;
  std::function<QString(WindowTest&)> Path;  // makes the file and returns the path to load
  std::function<QString(const QString& path)> Message;
};

class RefusedLoadTest : public LoadCommandTest, public ::testing::WithParamInterface<RefusedLoad> {};

TEST_P(RefusedLoadTest, ShowsOneMessageAfterTheCursorIsBackAndHoldsNoFile) {
  // A file is shown first: a refused load must release it.
  Browse(WriteSave("shown.sav", {.Version = 49, .ExtraMaps = 1}));
  ASSERT_TRUE(FileHeld());

  const QString path = GetParam().Path(*this);
  Browse(path);
  ExpectNoFile();
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_TRUE(log_->Messages[0].Warning);
  EXPECT_FALSE(log_->Messages[0].BusyCursor) << "the cursor is back before the message";
  EXPECT_EQ(log_->Messages[0].Text, GetParam().Message(path));
}

QString PathOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, RefusedLoadTest,
    ::testing::Values(
        RefusedLoad{"missing_file", [](WindowTest& w) { return PathOf(w.dir_ / "missing.sav"); },
                    [](const QString& p) { return p + QStringLiteral(" was not found."); }},
        RefusedLoad{"not_valid",
                    [](WindowTest& w) {
                      const auto path = w.dir_ / "plain.sav";
                      WriteBytes(path, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'});
                      return PathOf(path);
                    },
                    [](const QString& p) { return p + QStringLiteral(" is not a valid Civilization II savegame or scenario."); }},
        RefusedLoad{"unknown_version",
                    [](WindowTest& w) { return PathOf(w.WriteSave("v45.sav", {.Version = 45, .LayoutVersion = 44})); },
                    [](const QString& p) { return p + QStringLiteral(" has an unknown Civilization II version number."); }},
        RefusedLoad{"cut_short",
                    [](WindowTest& w) {
                      BuiltSave built = BuildSave({.Version = 40, .TileCount = 9});
                      built.Bytes.resize(static_cast<std::size_t>(built.MapOffset(0) + 20));  // inside the map
                      WriteBytes(w.dir_ / "short.sav", built.Bytes);
                      return PathOf(w.dir_ / "short.sav");
                    },
                    [](const QString& p) { return p + QStringLiteral(" is not a valid Civilization II savegame or scenario."); }},
        RefusedLoad{"disk_fails_to_read",
                    [](WindowTest& w) {
                      w.faults_->FailReads = true;
                      return PathOf(w.WriteSave("worn disk.sav", {.Version = 44}));
                    },
                    [](const QString& p) {
                      return QStringLiteral("An unexpected error (#57) occurred while loading ") + p +
                             QStringLiteral(".\n\nThe file could not be read: the disk reported an input/output error.");
                    }},
        RefusedLoad{"five_maps",
                    [](WindowTest& w) { return PathOf(w.WriteSave("map%1.scn", {.Version = 49, .ExtraMaps = 4})); },
                    [](const QString& p) {
                      return p + QStringLiteral(" holds 5 maps; Tilewright edits files of at most four maps.");
                    }},
        RefusedLoad{"name_after_backslash",
                    [](WindowTest& w) { return PathOf(w.dir_.Path()) + QStringLiteral("/saves\\lost.sav"); },
                    [](const QString&) { return QStringLiteral("lost.sav was not found."); }},
        RefusedLoad{"path_ending_in_backslash",
                    [](WindowTest& w) { return PathOf(w.dir_.Path()) + QStringLiteral("\\"); },
                    [](const QString&) { return QStringLiteral(" was not found."); }}),
    ByName());

TEST_F(LoadCommandTest, LoadingTheShownFileAgainReadsItAsItNowIsOnDisk) {
  const auto path = WriteSave("world.sav", {.Version = 50, .ExtraMaps = 1});
  Browse(path);
  ClickRow(LstApply(), 2);
  ASSERT_EQ(TabMaps()->count(), 2);
  WriteBytes(path, BuildSave({.Version = 50, .ExtraMaps = 3, .Seed = 9}).Bytes);

  Browse(path);
  EXPECT_EQ(TabMaps()->count(), 4);
  EXPECT_EQ(faults_->OpenFiles, 1);
  EXPECT_EQ(window_->MapRequests().Record(1), MapSettings{}) << "a load empties the records";
  EXPECT_EQ(Selected(LstApply()), "");
}

}  // namespace
}  // namespace tilewright::testing
