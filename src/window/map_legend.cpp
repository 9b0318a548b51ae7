#include "window/map_legend.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace tilewright {
namespace {

constexpr std::size_t kColumns = 2;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A square of the colour, outlined so that a colour close to the window's own still shows.
QPixmap Swatch(const picture::Rgb& colour, int side) {
  QPixmap swatch(side, side);
  swatch.fill(QColor(colour.R, colour.G, colour.B));
  QPainter painter(&swatch);
  painter.setPen(QColor(96, 96, 96));
  painter.drawRect(0, 0, side - 1, side - 1);
  return swatch;
}

}  // namespace

MapLegend::MapLegend(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  // As tall as its entries; a window made smaller than them scrolls them instead.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
}

QSize MapLegend::sizeHint() const {
  const QWidget* list = widget();
  return list != nullptr ? list->sizeHint() : QSize();
}

QSize MapLegend::minimumSizeHint() const { return {0, fontMetrics().height()}; }

void MapLegend::SetEntries(const std::vector<LegendEntry>& entries) {
  auto* list = new QWidget;
  auto* grid = new QGridLayout(list);
  const int side = fontMetrics().height() - 2;
  const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Down the columns, so that the terrains stand together, in their order.
    const int row = static_cast<int>(i) % rows;
    const int column = 2 * (static_cast<int>(i) / rows);
    auto* swatch = new QLabel(list);
    swatch->setObjectName(QStringLiteral("legendSwatch"));
    swatch->setPixmap(Swatch(entries[i].Colour, side));
    auto* text = new QLabel(Text(entries[i].Text), list);
    text->setObjectName(QStringLiteral("legendText"));
    grid->addWidget(swatch, row, column);
    grid->addWidget(text, row, column + 1);
  }
  grid->setColumnStretch(2 * kColumns, 1);
  setWidget(list);
  updateGeometry();
}

}  // namespace tilewright
