// Apply, OK, Cancel and Help, from clicks in the window to the bytes on disk. Expected bytes are
// worked out here from the rules, tile by tile.
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

class EditCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    built_ = BuildSave({.Version = 49, .Count = 4, .TileCount = 400, .ExtraMaps = 1, .Seed = 21});
    path_ = dir_ / "campaign.sav";
    WriteBytes(path_, built_.Bytes);
    log_->NextChoices.push_back(QString::fromStdString(path_.string()));
    Click("cmdBrowse");
    ASSERT_TRUE(FileHeld());
  }

  std::uint8_t& Improvements(std::vector<std::uint8_t>& bytes, int map, int tile) const {
    return bytes[built_.ImprovementsOffset(map, tile)];
  }
  int Terrain(int map, int tile) const { return built_.Bytes[built_.TileOffset(map, tile)] & 0x0F; }

  BuiltSave built_;
  std::filesystem::path path_;
};

TEST_F(EditCommandsTest, ClicksBecomeChangedImprovementsOnDisk) {
  ShowWindow();
  // Map 1: Remove Road and Railroad (rows 4, 5) from Hills and from tiles with a Fortress.
  ClickRow(LstApply(), 4);
  ClickRow(LstApply(), 5, Qt::ShiftModifier);
  ClickRow(LstImprove(), 4);
  ClickRow(LstImprove(), 17, Qt::ControlModifier);
  // Map 2: Transporter (row 10) on Ocean, and a choice of Add that Apply will not use.
  ClickTab(2);
  ChooseInCombo(0);
  ClickRow(LstApply(), 10);
  ClickRow(LstImprove(), 10);
  // Back on map 1 the combo shows its request; Remove is what every map gets.
  ClickTab(1);
  ChooseInCombo(1);
  ClickTab(2);
  ASSERT_EQ(CboAddRemove()->currentIndex(), 0);
  ChooseInCombo(1);

  std::vector<std::uint8_t> expected = built_.Bytes;
  for (int g = 0; g < 400; ++g) {
    std::uint8_t& first = Improvements(expected, 0, g);
    if (Terrain(0, g) == 4 || (first & 0x40)) first = static_cast<std::uint8_t>(first & ~0x30);
    std::uint8_t& second = Improvements(expected, 1, g);
    if (Terrain(1, g) == 10) second = static_cast<std::uint8_t>(second & ~0x82);
  }
  ASSERT_NE(expected, built_.Bytes);

  // The map shown had its request carried out like the other (the bytes below), and by the time
  // the file is written both lists are cleared.
  std::vector<std::string> selectedWhileWriting;
  faults_->BeforeWrite = [&] { selectedWhileWriting.push_back(Selected(LstApply()) + "|" + Selected(LstImprove())); };
  Click("cmdApply");
  faults_->BeforeWrite = nullptr;
  ASSERT_FALSE(selectedWhileWriting.empty());
  for (const std::string& selected : selectedWhileWriting) EXPECT_EQ(selected, "|");
  EXPECT_TRUE(log_->Messages.empty());
  EXPECT_EQ(ReadBytes(path_), expected);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(Selected(LstApply()), "");
  EXPECT_EQ(Selected(LstImprove()), "");
  EXPECT_EQ(CboAddRemove()->currentIndex(), 1) << "Apply leaves the combo's choice";
  EXPECT_EQ(window_->MapRequests().Record(1), MapSettings{});
  EXPECT_EQ(window_->MapRequests().Record(2), MapSettings{});
  ClickTab(1);
  EXPECT_EQ(CboAddRemove()->currentIndex(), 0) << "an emptied record restores Add";

  // A second request through OK: Add Pollution to every Desert tile of map 1.
  ChooseInCombo(0);
  ClickRow(LstApply(), 7);
  ClickRow(LstImprove(), 0);
  for (int g = 0; g < 400; ++g) {
    if (Terrain(0, g) == 0) Improvements(expected, 0, g) |= 0x80;
  }
  Click("cmdOK");
  EXPECT_EQ(ReadBytes(path_), expected);
  EXPECT_FALSE(window_->isVisible()) << "OK ends the program";
  EXPECT_FALSE(FileHeld());
  EXPECT_EQ(faults_->OpenFiles, 0);
}

TEST_F(EditCommandsTest, CancelAfterApplyKeepsWhatApplyWrote) {
  ShowWindow();
  ClickRow(LstApply(), 0);
  ClickRow(LstImprove(), 11);  // Remove is not chosen: Add Unit Present where it already is
  ClickRow(LstApply(), 3);
  ClickRow(LstImprove(), 2);
  std::vector<std::uint8_t> expected = built_.Bytes;
  for (int g = 0; g < 400; ++g) {
    if (Terrain(0, g) == 2) Improvements(expected, 0, g) |= 0x08;
  }
  Click("cmdApply");
  Click("cmdCancel");
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(ReadBytes(path_), expected);
  EXPECT_FALSE(FileHeld()) << "the end of the program closes the file";
}

TEST_F(EditCommandsTest, FailedWriteIsReportedAndTheFileStaysShown) {
  ShowWindow();
  ClickRow(LstApply(), 1);
  ClickRow(LstImprove(), 1);
  faults_->WritableBytes = 100;
  Click("cmdOK");
  ASSERT_EQ(log_->Messages.size(), 1u);
  const QString name = QString::fromStdString(path_.string());
  EXPECT_TRUE(log_->Messages[0].Text.startsWith(
      QStringLiteral("An unexpected error (#61) occurred while saving %1.\n\nThe file could not be written").arg(name)))
      << log_->Messages[0].Text.toStdString();
  EXPECT_TRUE(log_->Messages[0].Warning);
  EXPECT_TRUE(window_->isVisible()) << "OK whose write-back failed does not end the program";
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(TxtFile()->text(), name);
}

TEST_F(EditCommandsTest, AFileThatCannotBeReadBackIsReportedAndNotWritten) {
  ClickRow(LstApply(), 1);
  ClickRow(LstImprove(), 1);
  faults_->FailReads = true;
  Click("cmdApply");
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_EQ(log_->Messages[0].Text, QStringLiteral("An unexpected error (#57) occurred while saving ") +
                                        QString::fromStdString(path_.string()) +
                                        QStringLiteral(".\n\nThe file could not be read: the disk reported an input/output error."));
  EXPECT_EQ(ReadBytes(path_), built_.Bytes);
  EXPECT_TRUE(FileHeld());
}

TEST_F(EditCommandsTest, FileSavedMeanwhileByAnotherProgramIsNotOverwritten) {
  std::vector<std::uint8_t> newer = built_.Bytes;
  newer[200] ^= 0xFF;
  WriteBytes(path_, newer);
  ClickRow(LstApply(), 1);
  ClickRow(LstImprove(), 1);
  Click("cmdApply");
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_EQ(log_->Messages[0].Text, QString::fromStdString(path_.string()) +
                                        QStringLiteral(" was changed by another program since it was loaded; "
                                                       "nothing was written. Load it again."));
  EXPECT_EQ(ReadBytes(path_), newer);
}

TEST_F(EditCommandsTest, HelpShowsTheGuideAndChangesNothing) {
  Click("cmdHelp");
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_FALSE(log_->Messages[0].Warning);
  EXPECT_TRUE(log_->Messages[0].Text.startsWith(
      QStringLiteral("Tilewright adds improvements to, or removes them from, every tile of chosen kinds")))
      << log_->Messages[0].Text.toStdString();
  EXPECT_EQ(ReadBytes(path_), built_.Bytes);
}

}  // namespace
}  // namespace tilewright::testing
