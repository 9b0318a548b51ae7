// The window itself: its controls, their layout, and what the model tells them to show.
#include "window/frm_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "editing/improvement_rows.h"
#include "messages/window_texts.h"
#include "window/content_sizes.h"
#include "window/map_tab_strip.h"
#include "window/system_colours.h"
#include "window_model/design_layout.h"

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Caption(Control control) { return Text(CaptionOf(control)); }

template <class Widget>
Widget* Named(Widget* widget, Control control) {
  widget->setObjectName(Text(ControlName(control)));
  return widget;
}

QPushButton* Button(Control control, QWidget* parent) {
  auto* button = Named(new QPushButton(Caption(control), parent), control);
  // Enter presses a button only while it has the focus; no button is the default.
  button->setAutoDefault(true);
  button->setDefault(false);
  return button;
}

QListWidget* NewList(Control control, QWidget* parent) {
  auto* list = Named(new QListWidget(parent), control);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSortingEnabled(false);
  return list;
}

QRect Pixels(const PixelRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

}  // namespace

FrmMain::FrmMain(WindowSeams seams)
    : seams_(std::move(seams)), model_(*this, seams_.Files ? seams_.Files : DiskFileOpener()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Text(kWindowTitle));
  // Fixed border: a close box and a minimize box, no maximize box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  if (!seams_.Chooser) seams_.Chooser = std::make_unique<DialogFileChooser>(this);
  if (!seams_.Messages) seams_.Messages = std::make_unique<MessageBoxSink>(this);

  CreateControls();
  PlaceControls();
  SetFocusOrder();
  ForwardEvents();
  setAcceptDrops(true);
  model_.Start();
}

FrmMain::~FrmMain() = default;

void FrmMain::CreateControls() {
  lblFile_ = Named(new QLabel(Caption(Control::lblFile), this), Control::lblFile);
  txtFile_ = Named(new QLineEdit(this), Control::txtFile);
  txtFile_->setReadOnly(true);
  SetFieldBackground(*txtFile_, ButtonFaceColour());
  cmdBrowse_ = Button(Control::cmdBrowse, this);
  tabMaps_ = Named(new MapTabStrip(this), Control::tabMaps);

  fraImprove_ = Named(new QGroupBox(Caption(Control::fraImprove), this), Control::fraImprove);
  cboAddRemove_ = Named(new QComboBox(fraImprove_), Control::cboAddRemove);
  cboAddRemove_->setEditable(false);
  for (const std::string_view item : kAddRemoveItems) cboAddRemove_->addItem(Text(item));
  lblApply_ = Named(new QLabel(Caption(Control::lblApply), fraImprove_), Control::lblApply);
  lblApply_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblToFrom_ = Named(new QLabel(fraImprove_), Control::lblToFrom);
  lstApply_ = NewList(Control::lstApply, fraImprove_);
  lstImprove_ = NewList(Control::lstImprove, fraImprove_);

  cmdOK_ = Button(Control::cmdOK, this);
  cmdCancel_ = Button(Control::cmdCancel, this);
  cmdApply_ = Button(Control::cmdApply, this);
  cmdHelp_ = Button(Control::cmdHelp, this);
}

// The smallest scale of the design at which every control shows its content whole, as its font
// and style measure it. Texts a control shows only later are measured from where they come from.
double FrmMain::MeasureScale() {
  QStringList applyRows;
  for (const std::string& row : ApplyRowTexts(kMostMaps)) applyRows << Text(row);
  QStringList improveRows;
  for (const std::string& row : ImproveRowTexts(kMostMaps)) improveRows << Text(row);
  QSize tab;
  for (int map = 1; map <= kMostMaps; ++map) tab = tab.expandedTo(tabMaps_->NeededTabSize(Text(MapTabCaption(map))));
  const QStringList toFrom = {Text(ToFromText(AddOrRemove::Add)), Text(ToFromText(AddOrRemove::Remove))};

  const auto fit = [](const QSize& needed, const DesignRect& room) {
    return DesignFit{{needed.width(), needed.height()}, room.Width, room.Height};
  };
  return DesignScale({
      fit(NeededSize(*lblFile_, {lblFile_->text()}), design::lblFile),
      fit(NeededSize(*txtFile_), design::txtFile),
      fit(NeededSize(*cmdBrowse_), design::cmdBrowse),
      // Tabs are narrowest with the most maps.
      DesignFit{{tab.width(), tab.height()}, TabWidth(design::tabMaps.Width, kMostMaps), design::tabMaps.Height},
      // The frame's title stands above its first control.
      fit(NeededSize(*fraImprove_), {0, 0, design::fraImprove.Width, design::cboAddRemove.Top}),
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
  for (const Control control :
       {Control::lblFile, Control::txtFile, Control::cmdBrowse, Control::tabMaps, Control::fraImprove,
        Control::cboAddRemove, Control::lblApply, Control::lblToFrom, Control::lstApply, Control::lstImprove,
        Control::cmdOK, Control::cmdCancel, Control::cmdApply, Control::cmdHelp}) {
    Widget(control)->setGeometry(Pixels(ToPixels(DesignOf(control), scale_)));
  }
  // The tab strip is drawn over the frame's top edge, as its design overlaps it.
  tabMaps_->raise();

  setFixedSize(Pixels(ToPixels(design::Client, scale_)).size());
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void FrmMain::SetFocusOrder() {
  for (std::size_t i = 0; i + 1 < kFocusOrder.size(); ++i) {
    setTabOrder(Widget(kFocusOrder[i]), Widget(kFocusOrder[i + 1]));
  }
  tabMaps_->setFocusPolicy(Qt::TabFocus);
}

QWidget* FrmMain::Widget(Control control) const {
  switch (control) {
    case Control::lblFile: return lblFile_;
    case Control::txtFile: return txtFile_;
    case Control::cmdBrowse: return cmdBrowse_;
    case Control::tabMaps: return tabMaps_;
    case Control::fraImprove: return fraImprove_;
    case Control::cboAddRemove: return cboAddRemove_;
    case Control::lblApply: return lblApply_;
    case Control::lblToFrom: return lblToFrom_;
    case Control::lstApply: return lstApply_;
    case Control::lstImprove: return lstImprove_;
    case Control::cmdOK: return cmdOK_;
    case Control::cmdCancel: return cmdCancel_;
    case Control::cmdApply: return cmdApply_;
    case Control::cmdHelp: return cmdHelp_;
  }
  return nullptr;
}

QListWidget* FrmMain::List(Control list) const { return list == Control::lstApply ? lstApply_ : lstImprove_; }

// What the model tells the window to show. The controls' own signals are held off meanwhile:
// nothing the program shows comes back as the user's action.

void FrmMain::SetText(Control control, std::string_view text) {
  if (control == Control::txtFile) txtFile_->setText(Text(text));
  if (control == Control::lblToFrom) lblToFrom_->setText(Text(text));
}

void FrmMain::SetEnabled(Control control, bool enabled) { Widget(control)->setEnabled(enabled); }

void FrmMain::SetFieldColour(Control control, FieldColour colour) {
  SetFieldBackground(*Widget(control),
                     colour == FieldColour::WindowBackground ? WindowBackgroundColour() : ButtonFaceColour());
}

void FrmMain::SetComboChoice(int index) {
  const QSignalBlocker quiet(cboAddRemove_);
  cboAddRemove_->setCurrentIndex(index);
}

void FrmMain::SetRows(Control control, const std::vector<std::string>& rows) {
  QListWidget* list = List(control);
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(Text(row));
}

void FrmMain::SetSelectedRows(Control control, const std::vector<int>& rows) {
  QListWidget* list = List(control);
  const QSignalBlocker quiet(list);
  for (int row = 0; row < list->count(); ++row) {
    list->item(row)->setSelected(std::find(rows.begin(), rows.end(), row) != rows.end());
  }
}

void FrmMain::ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) {
  const QSignalBlocker quiet(tabMaps_);
  tabMaps_->hide();
  while (tabMaps_->count() > 0) tabMaps_->removeTab(0);
  if (captions.empty()) return;
  tabMaps_->SetFixedTabWidth(ToPixels(tabWidthTwips, scale_));
  for (const std::string& caption : captions) tabMaps_->addTab(Text(caption));
  tabMaps_->setCurrentIndex(0);
  tabMaps_->show();
}

void FrmMain::SetApplyPreview(std::string_view text) {
  cmdApply_->setToolTip(Text(text));
  cmdApply_->setAccessibleDescription(Text(text));
}

void FrmMain::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

std::optional<Control> FrmMain::FocusedControl() const {
  const QWidget* focus = focusWidget();
  for (const Control control : kFocusOrder) {
    if (Widget(control) == focus) return control;
  }
  return std::nullopt;
}

void FrmMain::SetFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

OpenDialogAnswer FrmMain::ChooseFile(const OpenDialogRequest& request) { return seams_.Chooser->ChooseFile(request); }

void FrmMain::ShowWarning(std::string_view text) { seams_.Messages->ShowWarning(Text(text)); }

void FrmMain::ShowInformation(std::string_view text) { seams_.Messages->ShowInformation(Text(text)); }

void FrmMain::Close() { close(); }

}  // namespace tilewright
