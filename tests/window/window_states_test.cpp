// The colours the fields are painted in, as the user sees them in each state of the window.
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <map>

#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

// The two system colours: the background of an editable field and the face of a button.
QColor FieldColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

// The colour the control's inside is painted with. Lists and text boxes are painted flat: the
// commonest colour of their picture is it. A drop-down list that cannot be typed into is drawn
// as a button, which styles shade; its colour is the button colour of its present state.
QColor PaintedBackground(QWidget* control) {
  if (const auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && !combo->isEditable()) {
    const auto group = combo->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return combo->palette().color(group, QPalette::Button);
  }
  const QImage image = control->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 3; y < image.height() - 3; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) ++counts[image.pixel(x, y)];
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? QColor() : QColor(most->first);
}

::testing::AssertionResult LooksPaintedIn(QWidget* control, const QColor& expected) {
  const QColor seen = PaintedBackground(control);
  if (seen == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << control->objectName().toStdString() << " is painted "
                                       << seen.name().toStdString() << ", not " << expected.name().toStdString();
}

class WindowStatesTest : public WindowTest {
 protected:
  void SetUp() override { ASSERT_NE(FieldColour(), ButtonFace()) << "the two colours cannot be told apart"; }

  // The combo and the lists in the colour of a field while a file is shown, in the button's face
  // otherwise; the path box, which cannot be typed into, in the button's face always.
  void ExpectColours(bool fileShown) const {
    for (const char* name : {"cboAddRemove", "lstApply", "lstImprove"}) {
      EXPECT_TRUE(LooksPaintedIn(Find<QWidget>(name), fileShown ? FieldColour() : ButtonFace()));
    }
    EXPECT_TRUE(LooksPaintedIn(TxtFile(), ButtonFace()));
    EXPECT_TRUE(TxtFile()->isReadOnly());
  }
};

TEST_F(WindowStatesTest, FieldsArePaintedInTheColourOfTheirState) {
  ShowWindow();
  ExpectColours(false);
  Browse(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  ExpectColours(true);
  Browse(dir_ / "missing.sav");
  ExpectColours(false);
}

}  // namespace
}  // namespace tilewright::testing
