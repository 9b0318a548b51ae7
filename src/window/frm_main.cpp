// The window itself: its controls, their layout, and what the model tells them to show.
#include "window/frm_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "messages/window_texts.h"
#include "window/content_sizes.h"
#include "window/frm_map.h"
#include "window/map_tab_strip.h"
#include "window/recent_files_settings.h"
#include "window/system_colours.h"
#include "window_model/design_layout.h"

namespace tilewright {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList Texts(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << Text(text);
  return list;
}

QPushButton* NewButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // Enter presses a button only while it has the focus; no button is the default.
  button->setAutoDefault(true);
  button->setDefault(false);
  return button;
}

QListWidget* NewList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSortingEnabled(false);
  return list;
}

QComboBox* NewDropDown(std::span<const std::string_view> items, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  for (const std::string_view item : items) combo->addItem(Text(item));
  return combo;
}

QLineEdit* NewPathBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  return box;
}

QLabel* NewLabel(const QString& caption, Qt::Alignment alignment, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setAlignment(alignment);
  return label;
}

QRect Pixels(const PixelRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

ModelServices ServicesFor(WindowSeams& seams) {
  if (!seams.Files) seams.Files = DiskFileOpener();
  if (!seams.RecentFiles) seams.RecentFiles = UserSettingsRecentFiles();
  return {seams.Files, seams.RecentFiles, QCoreApplication::applicationVersion().toStdString()};
}

}  // namespace

FrmMain::FrmMain(WindowSeams seams)
    : seams_(std::move(seams)),
      mapWindow_([this] { return CreateMapWindow(); }),
      model_(*this, mapWindow_, ServicesFor(seams_)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Text(kWindowTitle));
  // Fixed border: a close box and a minimize box, no maximize box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  if (!seams_.Chooser) seams_.Chooser = std::make_unique<DialogFileChooser>(this);
  if (!seams_.Messages) seams_.Messages = std::make_unique<MessageBoxSink>(this);

  CreateDesignArea();
  CreateMenus();
  CreateControls();
  PlaceControls();
  SetFocusOrder();
  ForwardEvents();
  setAcceptDrops(true);
  model_.Start();
}

// The map window goes first, while the model whose events it forwards is still there.
FrmMain::~FrmMain() { mapWindow_.Destroy(); }

// The designed controls lie in a part of their own, of the design's size, below the menu bar;
// the window is as large as both.
void FrmMain::CreateDesignArea() {
  designArea_ = new QWidget(this);
  designArea_->setObjectName(QStringLiteral("designArea"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(designArea_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::unique_ptr<FrmMap> FrmMain::CreateMapWindow() {
  auto window = std::make_unique<FrmMap>(model_, this);
  // The menus' keys work in the map window too: Ctrl+Z undoes while the user looks at the map.
  for (const MenuRow& row : MenuRows()) {
    if (!row.Submenu) window->addAction(MenuAction(row.Id));
  }
  return window;
}

// Every control of the model's table, of its kind, in the frame or in the design's part.
void FrmMain::CreateControls() {
  for (const ControlRow& row : ControlRows()) {
    QWidget* widget = CreateControl(row);
    widget->setObjectName(Text(row.Name));
    widgets_[static_cast<std::size_t>(row.Id)] = widget;
  }
}

QWidget* FrmMain::CreateControl(const ControlRow& row) {
  QWidget* parent = row.InFrame ? Widget(Control::fraImprove) : designArea_;
  const QString caption = Text(row.Caption);
  switch (row.Kind) {
    case ControlKind::Label: return NewLabel(caption, Qt::AlignLeft | Qt::AlignVCenter, parent);
    case ControlKind::CentredLabel: return NewLabel(caption, Qt::AlignHCenter | Qt::AlignTop, parent);
    case ControlKind::PathBox: return NewPathBox(parent);
    case ControlKind::Button: return NewButton(caption, parent);
    case ControlKind::TabStrip: return new MapTabStrip(parent);
    case ControlKind::Frame: return new QGroupBox(caption, parent);
    case ControlKind::DropDown: return NewDropDown(row.Items, parent);
    case ControlKind::List: return NewList(parent);
  }
  return new QWidget(parent);
}

QListWidget* FrmMain::List(ListControl list) const { return static_cast<QListWidget*>(Widget(ControlOf(list))); }

QComboBox* FrmMain::Combo() const { return static_cast<QComboBox*>(Widget(Control::cboAddRemove)); }

MapTabStrip* FrmMain::Tabs() const { return static_cast<MapTabStrip*>(Widget(Control::tabMaps)); }

// What a control needs to show its texts whole, as its font and style measure it.
PixelSize FrmMain::Needed(Control control, const std::vector<std::string>& texts) const {
  const QStringList shown = Texts(texts);
  QWidget* widget = Widget(control);
  QSize size;
  switch (RowOf(control).Kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel: size = NeededSize(*static_cast<QLabel*>(widget), shown); break;
    case ControlKind::PathBox: size = NeededSize(*static_cast<QLineEdit*>(widget)); break;
    case ControlKind::Button: size = NeededSize(*static_cast<QPushButton*>(widget), shown); break;
    case ControlKind::TabStrip:
      for (const QString& caption : shown) size = size.expandedTo(Tabs()->NeededTabSize(caption));
      break;
    case ControlKind::Frame: size = NeededSize(*static_cast<QGroupBox*>(widget)); break;
    case ControlKind::DropDown: size = NeededSize(*static_cast<QComboBox*>(widget), shown); break;
    case ControlKind::List: size = NeededSize(*static_cast<QListWidget*>(widget), shown); break;
  }
  return {size.width(), size.height()};
}

// The design at the smallest scale at which every control shows its content whole.
void FrmMain::PlaceControls() {
  scale_ = MeasuredDesignScale(*this);
  for (const ControlRow& row : ControlRows()) Widget(row.Id)->setGeometry(Pixels(PlacedInParent(row.Id, scale_)));
  // The tab strip is drawn over the frame's top edge, as its design overlaps it.
  Tabs()->raise();

  designArea_->setFixedSize(Pixels(ToPixels(kDesignClient, scale_)).size());
  // The window's size: the design's part and the menu bar above it.
  layout()->activate();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void FrmMain::SetFocusOrder() {
  const std::vector<Control> order = FocusOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(Widget(order[i]), Widget(order[i + 1]));
  Tabs()->setFocusPolicy(Qt::TabFocus);
}

// What the model tells the window to show. The controls' own signals are held off meanwhile:
// nothing the program shows comes back as the user's action.

void FrmMain::SetText(TextControl control, std::string_view text) {
  QWidget* widget = Widget(ControlOf(control));
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    box->setText(Text(text));
    // A long path shows its end, with the file's name.
    box->end(false);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(Text(text));
  }
}

void FrmMain::SetEnabled(Control control, bool enabled) { Widget(control)->setEnabled(enabled); }

void FrmMain::SetFieldColour(Control control, FieldColour colour) {
  SetFieldBackground(*Widget(control),
                     colour == FieldColour::WindowBackground ? WindowBackgroundColour() : ButtonFaceColour());
}

void FrmMain::SetComboChoice(int index) {
  const QSignalBlocker quiet(Combo());
  Combo()->setCurrentIndex(index);
}

void FrmMain::SetRows(ListControl control, const std::vector<std::string>& rows) {
  QListWidget* list = List(control);
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(Text(row));
}

void FrmMain::SetSelectedRows(ListControl control, const std::vector<int>& rows) {
  QListWidget* list = List(control);
  const QSignalBlocker quiet(list);
  for (int row = 0; row < list->count(); ++row) {
    list->item(row)->setSelected(std::find(rows.begin(), rows.end(), row) != rows.end());
  }
}

void FrmMain::ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) {
  MapTabStrip* tabs = Tabs();
  const QSignalBlocker quiet(tabs);
  tabs->hide();
  while (tabs->count() > 0) tabs->removeTab(0);
  if (captions.empty()) return;
  tabs->SetFixedTabWidth(ToPixels(tabWidthTwips, scale_));
  for (const std::string& caption : captions) tabs->addTab(Text(caption));
  tabs->setCurrentIndex(0);
  tabs->show();
}

void FrmMain::SetApplyPreview(std::string_view text) {
  QWidget* apply = Widget(Control::cmdApply);
  apply->setToolTip(Text(text));
  apply->setAccessibleDescription(Text(text));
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
  for (const ControlRow& row : ControlRows()) {
    if (Widget(row.Id) == focus) return row.Id;
  }
  return std::nullopt;
}

void FrmMain::SetFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

OpenDialogAnswer FrmMain::ChooseFile(const OpenDialogRequest& request) { return seams_.Chooser->ChooseFile(request); }

void FrmMain::ShowWarning(std::string_view text) { seams_.Messages->ShowWarning(Text(text)); }

void FrmMain::ShowInformation(std::string_view text) { seams_.Messages->ShowInformation(Text(text)); }

void FrmMain::Close() { close(); }

}  // namespace tilewright
