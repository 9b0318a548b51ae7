#include "window/design_layout.h"

#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "editing/improvement_rows.h"

namespace tilewright {
namespace {

double Pixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

// Collects the scale each text needs to fit its control.
class ScaleNeeds {
 public:
  explicit ScaleNeeds(const QFontMetrics& metrics) : metrics_(metrics) {}

  void Text(const QString& text, int designWidth, int designHeight, int padWidth, int padHeight) {
    Fit(metrics_.horizontalAdvance(text) + padWidth, designWidth);
    Fit(metrics_.height() + padHeight, designHeight);
  }
  void Fit(int neededPixels, int designTwips) {
    scale_ = std::max(scale_, static_cast<double>(neededPixels) / Pixels(designTwips));
  }
  double Scale() const { return scale_; }

 private:
  const QFontMetrics& metrics_;
  double scale_ = 1.0;
};

}  // namespace

std::int16_t TabWidth(double stripWidth, std::int16_t Number) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even unless a
  // program changes it; this one never does.
  return static_cast<std::int16_t>(std::nearbyint(stripWidth / Number - 50.0));
}

QRect ToPixels(const DesignRect& rect, double scale) {
  const auto px = [scale](int twips) { return static_cast<int>(std::lround(Pixels(twips) * scale)); };
  return QRect(px(rect.Left), px(rect.Top), px(rect.Width), px(rect.Height));
}

double DesignScale(const QFontMetrics& metrics, const QStyle& style) {
  const int frame = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int buttonPad = style.pixelMetric(QStyle::PM_ButtonMargin) + frame;
  const int scrollBar = style.pixelMetric(QStyle::PM_ScrollBarExtent);
  const int comboArrow = style.pixelMetric(QStyle::PM_MenuButtonIndicator) + 8;
  const int tabPad = style.pixelMetric(QStyle::PM_TabBarTabHSpace);
  const int tabPadHeight = style.pixelMetric(QStyle::PM_TabBarTabVSpace);

  ScaleNeeds needs(metrics);
  needs.Text(QStringLiteral("Civilization II savegame:"), design::lblFile.Width, design::lblFile.Height, 0, 0);
  needs.Text(QStringLiteral("..."), design::lblApply.Width, design::lblApply.Height, 0, 0);
  for (const QString& text : {QStringLiteral("to all ..."), QStringLiteral("from all ...")}) {
    needs.Text(text, design::lblToFrom.Width, design::lblToFrom.Height, 0, 0);
  }
  for (const QString& text : {QStringLiteral("Browse..."), QStringLiteral("OK"), QStringLiteral("Cancel"),
                              QStringLiteral("Apply"), QStringLiteral("Help")}) {
    needs.Text(text, design::cmdOK.Width, design::cmdOK.Height, buttonPad, buttonPad);
  }
  for (const QString& text : {QStringLiteral("Add"), QStringLiteral("Remove")}) {
    needs.Text(text, design::cboAddRemove.Width, design::cboAddRemove.Height, comboArrow + frame + 4, frame + 4);
  }
  needs.Text(QString(), design::txtFile.Width, design::txtFile.Height, 0, frame + 4);
  for (const std::string& row : ImproveRowTexts(2)) {
    needs.Text(QString::fromStdString(row), design::lstApply.Width, design::lstApply.Height,
               scrollBar + frame + 8, frame);
  }
  // The frame's caption sits above its first control.
  needs.Text(QStringLiteral("Edit tile improvements"), design::fraImprove.Width, design::cboAddRemove.Top, 16, 4);
  // Tabs are narrowest with four maps.
  const int tabTwips = TabWidth(design::tabMaps.Width, 4);
  needs.Text(QStringLiteral("Map 4"), tabTwips, design::tabMaps.Height, tabPad, tabPadHeight);
  // Round up to a twentieth so that small metric differences do not shift every control.
  return std::ceil(needs.Scale() * 20.0 - 1e-9) / 20.0;
}

}  // namespace tilewright
