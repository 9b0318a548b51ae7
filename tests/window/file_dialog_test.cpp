#include <gtest/gtest.h>

#include <QFileDialog>
#include <QWidget>

#include "window/file_chooser.h"

namespace tilewright {
namespace {

TEST(FileDialogTest, OffersTheFourFiltersWithAllSupportedFilesFirstChosen) {
  const auto& filters = OpenDialogFilters();
  ASSERT_EQ(filters.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {
      {"All files", "*.*"},
      {"All supported files", "*.alt;*.scn;*.hot;*.net;*.sav"},
      {"Civilization II savegame (*.hot,*.net,*.sav)", "*.hot;*.net;*.sav"},
      {"Civilization II scenario (*.alt,*.scn)", "*.alt;*.scn"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(filters[i].Description, QLatin1String(expected[i].first));
    EXPECT_EQ(filters[i].Patterns, QLatin1String(expected[i].second));
  }

  QWidget parent;
  DialogFileChooser chooser(&parent);
  QFileDialog& dialog = chooser.Dialog();
  EXPECT_EQ(dialog.objectName(), QStringLiteral("cdlOpen"));
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  ASSERT_EQ(dialog.nameFilters().size(), 4);
  EXPECT_EQ(dialog.nameFilters().at(1), QStringLiteral("All supported files (*.alt *.scn *.hot *.net *.sav)"));
  EXPECT_TRUE(dialog.selectedNameFilter().startsWith(QStringLiteral("All supported files")))
      << dialog.selectedNameFilter().toStdString();
  EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
}

}  // namespace
}  // namespace tilewright
