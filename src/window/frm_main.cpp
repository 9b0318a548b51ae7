// The window itself: its controls, their layout and starting state, the enable rule and
// UpdateSettings.
#include "window/frm_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "editing/improvement_rows.h"
#include "window/content_sizes.h"
#include "window/design_layout.h"
#include "window/map_tab_strip.h"
#include "window/system_colours.h"

namespace tilewright {
namespace {

template <class Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QLatin1String(name));
  return control;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(text, parent), name);
  // Enter presses a button only while it has the focus; no button is the default.
  button->setAutoDefault(true);
  button->setDefault(false);
  return button;
}

QListWidget* List(const char* name, QWidget* parent) {
  auto* list = Named(new QListWidget(parent), name);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSortingEnabled(false);
  return list;
}

}  // namespace

FrmMain::FrmMain(WindowSeams seams) : seams_(std::move(seams)), save_(seams_.Files ? seams_.Files : DiskFileOpener()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Tilewright"));
  // Fixed border: a close box and a minimize box, no maximize box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  if (!seams_.Chooser) seams_.Chooser = std::make_unique<DialogFileChooser>(this);
  if (!seams_.Messages) seams_.Messages = std::make_unique<MessageBoxSink>(this);

  CreateControls();
  PlaceControls();
  SetFocusOrder();
  ConnectHandlers();
  setAcceptDrops(true);

  // The starting state: no file.
  tabMaps_->hide();
  OnFileTextChanged();
  cboAddRemove_->setCurrentIndex(0);  // its handler returns at once: the combo is disabled
  ShowApplyPreview();
}

FrmMain::~FrmMain() = default;

void FrmMain::CreateControls() {
  lblFile_ = Named(new QLabel(QStringLiteral("Civilization II savegame:"), this), "lblFile");
  txtFile_ = Named(new QLineEdit(this), "txtFile");
  txtFile_->setReadOnly(true);
  SetFieldBackground(*txtFile_, ButtonFaceColour());
  cmdBrowse_ = Button(QStringLiteral("Browse..."), "cmdBrowse", this);
  tabMaps_ = Named(new MapTabStrip(this), "tabMaps");

  fraImprove_ = Named(new QGroupBox(QStringLiteral("Edit tile improvements"), this), "fraImprove");
  cboAddRemove_ = Named(new QComboBox(fraImprove_), "cboAddRemove");
  cboAddRemove_->setEditable(false);
  cboAddRemove_->addItem(QStringLiteral("Add"), static_cast<int>(AddOrRemove::Add));
  cboAddRemove_->addItem(QStringLiteral("Remove"), static_cast<int>(AddOrRemove::Remove));
  lblApply_ = Named(new QLabel(QStringLiteral("..."), fraImprove_), "lblApply");
  lblApply_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblToFrom_ = Named(new QLabel(ToFromText(AddOrRemove::Add), fraImprove_), "lblToFrom");
  lstApply_ = List("lstApply", fraImprove_);
  lstImprove_ = List("lstImprove", fraImprove_);

  cmdOK_ = Button(QStringLiteral("OK"), "cmdOK", this);
  cmdCancel_ = Button(QStringLiteral("Cancel"), "cmdCancel", this);
  cmdApply_ = Button(QStringLiteral("Apply"), "cmdApply", this);
  cmdHelp_ = Button(QStringLiteral("Help"), "cmdHelp", this);
}

// The smallest scale of the design at which every control shows its content whole, as its font
// and style measure it. Texts a control shows only later are measured from where they come from.
double FrmMain::MeasureScale() {
  QStringList applyRows;
  for (const std::string& row : ApplyRowTexts(kMostMaps)) applyRows << QString::fromStdString(row);
  QStringList improveRows;
  for (const std::string& row : ImproveRowTexts(kMostMaps)) improveRows << QString::fromStdString(row);
  QSize tab;
  for (int map = 1; map <= kMostMaps; ++map) {
    tab = tab.expandedTo(tabMaps_->NeededTabSize(MapTabStrip::Caption(map)));
  }
  const QStringList toFrom = {ToFromText(AddOrRemove::Add), ToFromText(AddOrRemove::Remove)};

  const auto fit = [](const QSize& needed, const DesignRect& room) {
    return DesignFit{needed, room.Width, room.Height};
  };
  return DesignScale({
      fit(NeededSize(*lblFile_, {lblFile_->text()}), design::lblFile),
      fit(NeededSize(*txtFile_), design::txtFile),
      fit(NeededSize(*cmdBrowse_), design::cmdBrowse),
      // Tabs are narrowest with the most maps.
      DesignFit{tab, TabWidth(design::tabMaps.Width, kMostMaps), design::tabMaps.Height},
      // The frame's title stands above its first control.
      DesignFit{NeededSize(*fraImprove_), design::fraImprove.Width, design::cboAddRemove.Top},
      fit(NeededSize(*cboAddRemove_), design::cboAddRemove),
      fit(NeededSize(*lblApply_, {lblApply_->text()}), design::lblApply),
      fit(NeededSize(*lblToFrom_, toFrom), design::lblToFrom),
      fit(NeededSize(*lstApply_, applyRows), design::lstApply),
      fit(NeededSize(*lstImprove_, improveRows), design::lstImprove),
      fit(NeededSize(*cmdOK_), design::cmdOK),
      fit(NeededSize(*cmdCancel_), design::cmdCancel),
      fit(NeededSize(*cmdApply_), design::cmdApply),
      fit(NeededSize(*cmdHelp_), design::cmdHelp),
  });
}

void FrmMain::PlaceControls() {
  scale_ = MeasureScale();
  const auto place = [this](QWidget* control, const DesignRect& rect) {
    control->setGeometry(ToPixels(rect, scale_));
  };
  place(lblFile_, design::lblFile);
  place(txtFile_, design::txtFile);
  place(cmdBrowse_, design::cmdBrowse);
  place(tabMaps_, design::tabMaps);
  place(fraImprove_, design::fraImprove);
  place(cboAddRemove_, design::cboAddRemove);
  place(lblApply_, design::lblApply);
  place(lblToFrom_, design::lblToFrom);
  place(lstApply_, design::lstApply);
  place(lstImprove_, design::lstImprove);
  place(cmdOK_, design::cmdOK);
  place(cmdCancel_, design::cmdCancel);
  place(cmdApply_, design::cmdApply);
  place(cmdHelp_, design::cmdHelp);
  // The tab strip is drawn over the frame's top edge, as its design overlaps it.
  tabMaps_->raise();

  setFixedSize(ToPixels(design::Client, scale_).size());
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void FrmMain::SetFocusOrder() {
  QWidget* const order[] = {cmdOK_,     cmdCancel_, lstApply_, lstImprove_, cboAddRemove_,
                            cmdApply_, cmdHelp_,   tabMaps_,  txtFile_,    cmdBrowse_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  tabMaps_->setFocusPolicy(Qt::TabFocus);
  // The first control in that order that can take the focus has it when the window opens.
  for (QWidget* control : order) {
    if (control->isEnabled() && !control->isHidden()) {
      control->setFocus();
      break;
    }
  }
}

void FrmMain::ConnectHandlers() {
  connect(txtFile_, &QLineEdit::textChanged, this, &FrmMain::OnFileTextChanged);
  connect(cboAddRemove_, &QComboBox::currentIndexChanged, this, &FrmMain::OnAddRemoveClick);
  connect(lstApply_, &QListWidget::itemSelectionChanged, this, &FrmMain::OnApplyListClick);
  connect(lstImprove_, &QListWidget::itemSelectionChanged, this, &FrmMain::OnImproveListClick);
  connect(tabMaps_, &QTabBar::currentChanged, this, &FrmMain::OnTabClick);

  connect(cmdBrowse_, &QPushButton::clicked, this, &FrmMain::BrowseCommand);
  connect(cmdApply_, &QPushButton::clicked, this, &FrmMain::ApplyCommand);
  connect(cmdOK_, &QPushButton::clicked, this, &FrmMain::OkCommand);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrmMain::CancelCommand);
  connect(cmdHelp_, &QPushButton::clicked, this, &FrmMain::HelpCommand);
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
  // Esc acts as Cancel once it reaches the window itself: an open drop-down list takes its Esc
  // first and only closes, as in every dialog. A shortcut would fire even while the list is open.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cmdCancel_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FrmMain::OnFileTextChanged() {
  const bool fileShown = !txtFile_->text().isEmpty();
  const QColor background = fileShown ? WindowBackgroundColour() : ButtonFaceColour();
  for (QWidget* control : {static_cast<QWidget*>(cboAddRemove_), static_cast<QWidget*>(lstApply_),
                           static_cast<QWidget*>(lstImprove_)}) {
    control->setEnabled(fileShown);
    SetFieldBackground(*control, background);
  }
  cmdOK_->setEnabled(fileShown);
  cmdApply_->setEnabled(fileShown);
}

void FrmMain::UpdateSettings(const QString& File, std::int16_t Number) {
  txtFile_->setText(File);  // runs the enable rule at once when the text changes

  {
    // Emptying the strip is no user's choice of a tab.
    const QSignalBlocker quiet(tabMaps_);
    tabMaps_->hide();
    while (tabMaps_->count() > 0) tabMaps_->removeTab(0);
  }
  FillLists(Number);
  if (Number > 1) AddMapTabs(Number);
}

void FrmMain::FillLists(std::int16_t Number) {
  // Refilling is no user's selection: it records nothing and leaves no row selected.
  const QSignalBlocker quietApply(lstApply_);
  const QSignalBlocker quietImprove(lstImprove_);
  lstApply_->clear();
  lstImprove_->clear();
  for (const std::string& row : ApplyRowTexts(Number)) lstApply_->addItem(QString::fromStdString(row));
  for (const std::string& row : ImproveRowTexts(Number)) lstImprove_->addItem(QString::fromStdString(row));
}

void FrmMain::AddMapTabs(std::int16_t Number) {
  // The strip's width is read in twips, the design's unit, so each tab leaves 50 twips free.
  const double stripTwips = tabMaps_->width() * kTwipsPerPixel / scale_;
  const std::int16_t tabTwips = TabWidth(stripTwips, Number);
  tabMaps_->SetFixedTabWidth(static_cast<int>(std::lround(tabTwips * scale_ / kTwipsPerPixel)));
  {
    // Selecting the first tab as it is added restores nothing: the combo keeps its choice.
    const QSignalBlocker quiet(tabMaps_);
    for (int i = 1; i <= Number; ++i) {
      const int index = tabMaps_->addTab(MapTabStrip::Caption(i));
      tabMaps_->setTabData(index, i);
    }
    tabMaps_->setCurrentIndex(0);
  }
  tabMaps_->show();
}

void FrmMain::closeEvent(QCloseEvent* event) {
  // The close box ends the program like Cancel; the held file is closed with it.
  save_.CloseSave();
  QWidget::closeEvent(event);
}

}  // namespace tilewright
