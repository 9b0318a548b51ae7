#include "window/map_limits_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "messages/map_window_texts.h"

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

template <std::size_t N>
QComboBox* ChoiceList(const std::array<std::string_view, N>& choices, QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const std::string_view choice : choices) list->addItem(Text(choice));
  return list;
}

}  // namespace

MapLimitsBar::MapLimitsBar(MapWindow& events, QWidget* parent)
    : QWidget(parent),
      owner_(ChoiceList(kOwnerChoices, this)),
      river_(ChoiceList(kRiverChoices, this)),
      landmasses_(new QLabel(this)),
      anyLandmass_(new QPushButton(Text(kAnyLandmassButton), this)),
      area_(new QLabel(this)) {
  setObjectName(QStringLiteral("mapLimits"));
  owner_->setObjectName(QStringLiteral("cboOwnerLimit"));
  river_->setObjectName(QStringLiteral("cboRiverLimit"));
  landmasses_->setObjectName(QStringLiteral("lblLandmasses"));
  anyLandmass_->setObjectName(QStringLiteral("cmdAnyLandmass"));
  area_->setObjectName(QStringLiteral("lblArea"));
  // Enter in the map window belongs to nothing: the button is pressed by a click or Space only.
  anyLandmass_->setAutoDefault(false);

  // Two rows, so that the bar fits the window at the width it first opens beside the main one:
  // the lists, then what was taken on the map. A row keeps the size its controls need, and a
  // window made narrower than it cuts it at its edge rather than squeezing the controls.
  auto* lists = new QWidget(this);
  auto* listsRow = new QHBoxLayout(lists);
  listsRow->addWidget(owner_);
  listsRow->addWidget(river_);
  auto* taken = new QWidget(this);
  auto* takenRow = new QHBoxLayout(taken);
  takenRow->addWidget(landmasses_);
  takenRow->addWidget(anyLandmass_);
  takenRow->addSpacing(2 * takenRow->spacing());
  takenRow->addWidget(area_);
  for (QHBoxLayout* row : {listsRow, takenRow}) {
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
  }
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addWidget(lists, 0, Qt::AlignLeft);
  rows->addWidget(taken, 0, Qt::AlignLeft);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  // Only the user's choices: the model's own come through Show.
  connect(owner_, &QComboBox::activated, this, [&events](int index) { events.OnOwnerChosen(index); });
  connect(river_, &QComboBox::activated, this, [&events](int index) { events.OnRiverChosen(index); });
  connect(anyLandmass_, &QPushButton::clicked, this, [&events] { events.OnAnyLandmass(); });
}

void MapLimitsBar::Show(const LimitsShown& limits) {
  owner_->setCurrentIndex(limits.OwnerChoice);
  river_->setCurrentIndex(limits.RiverChoice);
  landmasses_->setText(Text(limits.Landmasses));
  area_->setText(Text(limits.Area));
  setEnabled(limits.Enabled);
}

}  // namespace tilewright
