/*
 * Builds the main window and links its controls to the module code. Menus, display-base strip,
 * tabbed sheets and status column are created first; FormCreate then takes the window's mode from
 * the program's file name, hides the module sheets and fills the control arrays. Events are
 * connected last, so changes made during construction start no handlers. Afterwards clicks, timer
 * ticks and tab changes pass through one error wrapper to free functions that work on the form,
 * and a module type code selects the set-up routine to run.
 */
#include "app/FormVYNConfigure.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/DisplayBase.h"
#include "app/MessageBoxes.h"
#include "app/ModuleConnection.h"
#include "app/SheetPages.h"
#include "app/UnitVYN_AIN.h"
#include "app/UnitVYN_AOT.h"
#include "app/UnitVYN_DIO.h"
#include "app/UnitVYN_General.h"
#include "app/Version.h"
#include "app/sheets/MainSheets.h"
#include "module/Messages.h"
#include "module/ProgramFileName.h"

namespace vyn {
namespace {

const char* const WindowTitle = "VYN Configuration";
const char* const ProductionTestTitle = "VYN Configuration - Production test version";

// The sheet sets: each sheet's place in the set of every module kind (-1: not in it).
struct SheetSetEntry {
  const char* sheet;
  int place[ModuleKindCount];  // digital I/O, analog input, analog output
  // True for a sheet that ShowTabSheetSet keeps hidden unless ProductionTest is set.
  bool productionOnly;
};

// One column read downwards gives one set. For analog output: VoutputSheet 0, IoutputSheet 1,
// AOTCalSheet 2, AOTCheckSheet 3, PoutSetupSheet 4, AOTResultsSheet 5, CommsSheet 6. Each column
// must use every place from 0 to its highest exactly once: a skipped place would keep a default
// entry, and a repeated one would overwrite a sheet.
constexpr SheetSetEntry SheetSetTable[] = {
    {"CommsSheet", {4, 8, 6}, false},       {"DIOSetupSheet", {0, -1, -1}, false},
    {"PoutSetupSheet", {2, 6, 4}, false},   {"DIOCheckSheet", {1, -1, -1}, false},
    {"DIOResultsSheet", {3, -1, -1}, true}, {"S_VinputSheet", {-1, 0, -1}, false},
    {"D_VinputSheet", {-1, 1, -1}, false},  {"S_IinputSheet", {-1, 2, -1}, false},
    {"D_IinputSheet", {-1, 3, -1}, false},  {"AINCalSheet", {-1, 4, -1}, true},
    {"AINCheckSheet", {-1, 5, -1}, false},  {"AINResultsSheet", {-1, 7, -1}, true},
    {"VoutputSheet", {-1, -1, 0}, false},   {"IoutputSheet", {-1, -1, 1}, false},
    {"AOTCalSheet", {-1, -1, 2}, true},     {"AOTCheckSheet", {-1, -1, 3}, false},
    {"AOTResultsSheet", {-1, -1, 5}, true},
};

// One more than the highest place in each column of SheetSetTable. The two must change together,
// because BuildTabSheetSets writes by place into vectors of these sizes without a range check.
constexpr int SheetSetSizes[ModuleKindCount] = {5, 9, 7};

// The window's size at 96 dots per inch: it fits a 1280 x 800 screen with its frame.
constexpr int DesignWidth = 1264;
constexpr int DesignHeight = 760;

// The status column on the right of the page area, and its distance from the edges.
constexpr int StatusColumnWidth = 300;
constexpr int StatusColumnGap = 8;

// Tabs with a narrower margin beside their captions, so that the ten tabs of the
// largest sheet set fit side by side on a 1280-pixel screen.
class CompactTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Only the horizontal tab margin is halved, by integer division (25 becomes 12); other metrics
    // pass through unchanged.
    return metric == PM_TabBarTabHSpace ? value / 2 : value;
  }
};

// The object name lets later code find the label by name as well as by pointer. Word wrap makes
// long text grow downwards inside the fixed-width column.
QLabel* NewStatusLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The connection reaches this label through Link.ModbusInfo. The caption is read as UTF-8.
void TModbusInfoLabel::SetModbusInfo(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

// The order of the steps matters. CreatePageArea makes the label that Link points to and the
// sheets that FormCreate looks up by name, and the design size is set before FormCreate scales the
// form for the screen.
TForm_VYNConfigure::TForm_VYNConfigure(const std::string& programFileName, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form_VYNConfigure"));
  CreateMenus();
  CreatePageArea();
  // A new QTimer is idle until it is started, so no polling happens while the window is being
  // built.
  ModbusTimer = new QTimer(this);
  ModbusTimer->setObjectName(QStringLiteral("ModbusTimer"));
  Link.ModbusInfo = ModbusInfoLabel;
  resize(DesignWidth, DesignHeight);
  FormCreate(programFileName);
  ConnectEvents();
}

void TForm_VYNConfigure::CreatePageArea() {
  auto* central = new QWidget(this);
  auto* rows = new QVBoxLayout(central);
  rows->setContentsMargins(4, 0, 4, 4);
  rows->addWidget(CreateDisplayBaseStrip());
  PageControl_VYN = new QTabWidget(central);
  PageControl_VYN->setObjectName(QStringLiteral("PageControl_VYN"));
  // setStyle does not take ownership of a style, so the tab bar is made its parent and deletes it.
  auto* tabStyle = new CompactTabStyle;
  tabStyle->setParent(PageControl_VYN->tabBar());
  PageControl_VYN->tabBar()->setStyle(tabStyle);
  rows->addWidget(PageControl_VYN, 1);
  setCentralWidget(central);

  // The sheets must exist before the margin loop below, which only reaches pages already in the
  // tab widget.
  BuildMainWindowSheets(PageControl_VYN);

  // The tab bar takes the window's whole width, so that the tabs of every sheet set
  // fit side by side; the status column stands on the right of the page area, in
  // room that every sheet leaves free.
  StatusColumn = CreateStatusColumn();
  // The column is a child of the tab widget but sits in no layout, so PlaceStatusColumn has to
  // position it; raise() keeps it above the pages.
  StatusColumn->setParent(PageControl_VYN);
  StatusColumn->raise();
  for (int page = 0; page < PageControl_VYN->count(); ++page) {
    // Reserves 300 + 8 = 308 pixels at the right of each page, so that a sheet's layout does not
    // run under the status column.
    PageControl_VYN->widget(page)->setContentsMargins(0, 0, StatusColumnWidth + StatusColumnGap, 0);
  }
  PageControl_VYN->installEventFilter(this);
}

// Can throw std::logic_error when a sheet or control is missing; the error then leaves the
// constructor, and no window is created.
void TForm_VYNConfigure::FormCreate(const std::string& programFileName) {
  Sheet<QTimeEdit>("ModbusDropOutputTime")->setTime(QTime(0, 0));
  SetTitle(WindowTitle);
  ScaleFormForDpi(this);
  const ProgramIdentity identity = ProgramIdentityFromFileName(programFileName);
  ProductionTest = identity.productionTest;
  if (ProductionTest) SetTitle(ProductionTestTitle);
  BrandIndex = identity.brandIndex;
  // The sets must be filled before they are hidden, because HideAllSheetSets walks these vectors
  // and would find nothing to hide in empty ones.
  BuildTabSheetSets();
  HideAllSheetSets();
  PageControl_VYN->setCurrentIndex(PageConnect);
  DisplayHex = false;
  ModuleTypeCode = NoModuleType;
  BuildControlArrays();
}

// The two texts are kept equal because Qt, on some platforms, appends the application's display
// name to a window title that does not already end with it.
void TForm_VYNConfigure::SetTitle(const char* title) {
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(title));
  setWindowTitle(QString::fromLatin1(title));
}

TForm_VYNConfigure::~TForm_VYNConfigure() = default;

// Goes through all descendants with this name and returns the first whose class is the wanted one
// or derived from it, so a child of another class with the same name is passed over. It throws
// instead of returning null.
QObject* TForm_VYNConfigure::RequireChild(const char* name, const QMetaObject& type) const {
  for (QObject* child : findChildren<QObject*>(QString::fromLatin1(name))) {
    if (child->metaObject()->inherits(&type)) return child;
  }
  throw std::logic_error(std::string("The main window has no ") + type.className() + " " + name);
}

void TForm_VYNConfigure::CreateMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file1 = menuBar()->addMenu(tr("&File"));
  file1->setObjectName(QStringLiteral("File1"));
  Exit1 = file1->addAction(tr("E&xit"));
  Exit1->setObjectName(QStringLiteral("Exit1"));

  QMenu* format1 = menuBar()->addMenu(tr("Format"));
  format1->setObjectName(QStringLiteral("Format1"));
  Dec1 = format1->addAction(tr("Dec"));
  Dec1->setObjectName(QStringLiteral("Dec1"));
  Hex1 = format1->addAction(tr("Hex"));
  Hex1->setObjectName(QStringLiteral("Hex1"));
  // A click toggles a checkable item before its handler runs, so choosing the current base again
  // would clear its mark. The two items are in no exclusive group; SelectDisplay sets both marks
  // after each choice.
  for (QAction* item : {Dec1, Hex1}) item->setCheckable(true);
  Dec1->setChecked(true);

  Help1 = menuBar()->addMenu(tr("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  // Hiding the menu's own action removes the whole Help entry from the bar, and About with it,
  // until the action is made visible again.
  Help1->menuAction()->setVisible(false);
  About1 = Help1->addAction(tr("About..."));
  About1->setObjectName(QStringLiteral("About1"));
}

QWidget* TForm_VYNConfigure::CreateDisplayBaseStrip() {
  auto* panel83 = new QFrame;
  panel83->setObjectName(QStringLiteral("Panel83"));
  auto* layout = new QHBoxLayout(panel83);
  layout->setContentsMargins(0, 2, 0, 2);
  // The exclusive group unchecks one button when the other is checked, which is why SelectDisplay
  // needs to check only the chosen one.
  auto* group = new QButtonGroup(panel83);
  group->setExclusive(true);
  // The member pointer is passed by reference, so one call creates the button and stores it in the
  // form.
  auto newButton = [&](QToolButton*& button, const char* name, const QString& caption) {
    button = new QToolButton(panel83);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setCheckable(true);
    // Both buttons get the same minimum width, taken from the font: if "Hex" measures 24 pixels,
    // it is 72.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Hex")) * 3);
    group->addButton(button);
    layout->addWidget(button);
  };
  newButton(HexButton, "HexButton", tr("Hex"));
  newButton(DecButton, "DecButton", tr("Dec"));
  // Matches the menu's initial mark and the DisplayHex value that FormCreate sets.
  DecButton->setChecked(true);
  layout->addStretch(1);
  return panel83;
}

QWidget* TForm_VYNConfigure::CreateStatusColumn() {
  auto* column = new QWidget;
  column->setFixedWidth(StatusColumnWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  VYNInfoBox = new QGroupBox(tr("Module Detected"), column);
  VYNInfoBox->setObjectName(QStringLiteral("VYNInfoBox"));
  auto* panel = new QVBoxLayout(VYNInfoBox);
  ModelNameLabel = NewStatusLabel(VYNInfoBox, "ModelNameLabel");
  QFont bold = ModelNameLabel->font();
  bold.setBold(true);
  ModelNameLabel->setFont(bold);
  VYNTypeLabel = NewStatusLabel(VYNInfoBox, "VYNTypeLabel");
  VYNHWLabel = NewStatusLabel(VYNInfoBox, "VYNHWLabel");
  for (QLabel* label : {ModelNameLabel, VYNTypeLabel, VYNHWLabel}) panel->addWidget(label);
  // Makes eight labels, Label170 to Label177. No pointer to them is kept here, so other code has
  // to reach them by these names. The temporary Latin-1 text lives until the call has copied it.
  for (int n = 170; n <= 177; ++n) {
    panel->addWidget(NewStatusLabel(VYNInfoBox, QStringLiteral("Label%1").arg(n).toLatin1()));
  }

  auto* identity = new QGridLayout;
  // Adds a caption and a value label in one grid row and stores the value label through the
  // reference. The value can be selected with the mouse, for copying a version or serial number.
  auto addIdentityRow = [&](int row, const QString& caption, QLabel*& value, const char* name) {
    identity->addWidget(new QLabel(caption, VYNInfoBox), row, 0);
    value = NewStatusLabel(VYNInfoBox, name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    identity->addWidget(value, row, 1);
  };
  addIdentityRow(0, tr(" Firmware version:"), FirmwareLabel, "FirmwareLabel");
  addIdentityRow(1, tr(" PCB Revision: "), PCBRevLabel, "PCBRevLabel");
  addIdentityRow(2, tr("PCB Serial Number: "), PCBNumLabel, "PCBNumLabel");
  identity->setColumnStretch(1, 1);
  panel->addLayout(identity);

  UpdateStatusBut = new QPushButton(tr("Update Status Panel"), VYNInfoBox);
  UpdateStatusBut->setObjectName(QStringLiteral("UpdateStatusBut"));
  // Starts hidden and takes no room in the layout until it is made visible.
  UpdateStatusBut->setVisible(false);
  panel->addWidget(UpdateStatusBut);
  layout->addWidget(VYNInfoBox);

  ModuleTypeInfoLabel = NewStatusLabel(column, "ModuleTypeInfoLabel");
  ModbusInfoLabel = new TModbusInfoLabel(column);
  ModbusInfoLabel->setObjectName(QStringLiteral("ModbusInfoLabel"));
  // The cast is needed because a braced list in a range-for must have one element type, and
  // ModbusInfoLabel has a derived one.
  for (QLabel* label : {ModuleTypeInfoLabel, static_cast<QLabel*>(ModbusInfoLabel)}) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(label);
  }
  layout->addStretch(1);
  return column;
}

// Only watches: the base class's result is returned, so the tab widget still handles the event
// itself. No layout moves the status column, so each resize or show has to place it again.
bool TForm_VYNConfigure::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PageControl_VYN &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    PlaceStatusColumn();
  }
  return QMainWindow::eventFilter(watched, event);
}

// With a tab widget 1264 wide and 700 high whose tab bar ends at 30, the column starts at x = 1264
// - 300 - 8 = 956 and y = 38, and is 700 - 38 - 8 = 654 high.
void TForm_VYNConfigure::PlaceStatusColumn() {
  const int top = PageControl_VYN->tabBar()->geometry().bottom() + StatusColumnGap;
  StatusColumn->setGeometry(PageControl_VYN->width() - StatusColumnWidth - StatusColumnGap, top,
                            StatusColumnWidth, PageControl_VYN->height() - top - StatusColumnGap);
}

// Sizes the vectors first and then stores each sheet at its place, so the order of the table rows
// does not matter. CommsSheet goes into all three sets, at places 4, 8 and 6.
void TForm_VYNConfigure::BuildTabSheetSets() {
  for (int kind = 0; kind < ModuleKindCount; ++kind) {
    TabSheetSets[kind].assign(SheetSetSizes[kind], TTabSheetSet{});
  }
  for (const SheetSetEntry& entry : SheetSetTable) {
    QWidget* sheet = Sheet<QWidget>(entry.sheet);
    for (int kind = 0; kind < ModuleKindCount; ++kind) {
      if (entry.place[kind] < 0) continue;
      TabSheetSets[kind][entry.place[kind]] = TTabSheetSet{sheet, entry.productionOnly};
    }
  }
}

// Handles the first count sheets of a set, capped at the set's size; a kind out of range throws.
// Hiding applies to every one of them, while showing skips production-only sheets outside the
// production test. Showing all 7 analog output sheets then gives five tabs, at places 0, 1, 3, 4
// and 6. Tabs are hidden, not removed, so page numbers stay the same whichever set is on show.
void TForm_VYNConfigure::ShowTabSheetSet(int kind, int count, bool show) {
  const std::vector<TTabSheetSet>& set = TabSheetSets.at(kind);
  for (int i = 0; i < count && i < static_cast<int>(set.size()); ++i) {
    const bool visible = show && (ProductionTest || !set[i].ProductionOnly);
    PageControl_VYN->setTabVisible(PageControl_VYN->indexOf(set[i].Sheet), visible);
  }
}

// Sheets shared between sets are hidden more than once, which has no further effect. Tabs that are
// in no set are left alone.
void TForm_VYNConfigure::HideAllSheetSets() {
  for (int kind = 0; kind < ModuleKindCount; ++kind) {
    ShowTabSheetSet(kind, SheetSetSizes[kind], false);
  }
}

// A code that matches none of the three kinds changes nothing, so the tabs stay as they were.
void TForm_VYNConfigure::ShowModuleSheets(uint16_t code) {
  switch (code) {
    case ModuleTypeDIO:
      SetupDIOModule(*this);
      break;
    case ModuleTypeAIN:
      SetupAINModule(*this);
      break;
    case ModuleTypeAOT:
      SetupAOTModule(*this);
      break;
    default:
      break;
  }
}

// Needs the finished sheets and status column, because each step looks up controls by name and
// throws at the first one missing.
void TForm_VYNConfigure::BuildControlArrays() {
  BuildPulseOutTimeArray();
  BuildDIOControlArrays();
  BuildAINControlArrays();
  BuildAOTControlArrays();
  BuildStatusLabelArray();
}

void TForm_VYNConfigure::BuildPulseOutTimeArray() {
  Arrays.BuildPulseOutTimes(this);
  for (QDateTimeEdit* picker : Arrays.PulseOutTimePickers) picker->setTime(QTime(0, 0));
}

void TForm_VYNConfigure::BuildDIOControlArrays() {
  Arrays.BuildDIO(this);
  Sheet<QDateEdit>("DIOResultsDateBox")->setDate(QDate::currentDate());
  // Gives every pulse input channel an entry, so that later code can index by channel.
  PulseInputMaxRates.resize(PulseInputChannels);
}

void TForm_VYNConfigure::BuildAINControlArrays() {
  Arrays.BuildAIN(this);
  Sheet<QDateEdit>("AINResultsDateBox")->setDate(QDate::currentDate());
  ChannelScaleWords.resize(AnalogChannels);
}

void TForm_VYNConfigure::BuildAOTControlArrays() {
  Arrays.BuildAOT(this);
  Sheet<QDateEdit>("AOTResultsDateBox")->setDate(QDate::currentDate());
}

void TForm_VYNConfigure::BuildStatusLabelArray() {
  for (QLabel* label : {ModelNameLabel, VYNTypeLabel, VYNHWLabel}) label->clear();
  Arrays.BuildStatusLabels(this);
  for (QLabel* label : Arrays.StatusChannelLabels) label->clear();
}

// Every event handler runs under the default error handling: an error that escapes
// it ends the handler and is shown with its text.
void TForm_VYNConfigure::ConnectEvents() {
  // The returned closure holds the form and the method pointer by value, so it outlives this
  // function. The inner lambda captures by reference, which is sound because it is used only
  // during the RunEventHandler call.
  auto handle = [this](auto method) {
    return [this, method] { RunEventHandler([&] { (this->*method)(); }); };
  };
  connect(Sheet<QPushButton>("ConnectButt"), &QPushButton::clicked, this,
          handle(&TForm_VYNConfigure::ConnectButtClick));
  connect(UpdateStatusBut, &QPushButton::clicked, this,
          handle(&TForm_VYNConfigure::UpdateStatusButClick));
  connect(ModbusTimer, &QTimer::timeout, this, handle(&TForm_VYNConfigure::ModbusTimerTimer));
  connect(Dec1, &QAction::triggered, this, handle(&TForm_VYNConfigure::Dec1Click));
  connect(DecButton, &QToolButton::clicked, this, handle(&TForm_VYNConfigure::Dec1Click));
  connect(Hex1, &QAction::triggered, this, handle(&TForm_VYNConfigure::Hex1Click));
  connect(HexButton, &QToolButton::clicked, this, handle(&TForm_VYNConfigure::Hex1Click));
  connect(Exit1, &QAction::triggered, this, handle(&TForm_VYNConfigure::Exit1Click));
  connect(About1, &QAction::triggered, this, handle(&TForm_VYNConfigure::About1Click));
  // Unlike clicked, currentChanged is also emitted when code changes the page, so setCurrentIndex
  // runs the sheet's routine too.
  connect(PageControl_VYN, &QTabWidget::currentChanged, this,
          [this](int page) { RunEventHandler([&] { SheetShown(page); }); });
}

void TForm_VYNConfigure::SheetShown(int page) { RunSheetShowRoutine(*this, page); }

void TForm_VYNConfigure::ConnectButtClick() { ConnectToModule(*this); }

void TForm_VYNConfigure::UpdateStatusButClick() { RefreshStatusPanel(*this); }

void TForm_VYNConfigure::ModbusTimerTimer() { PollActivePage(*this); }

void TForm_VYNConfigure::Dec1Click() { SelectDecimalDisplay(*this); }

void TForm_VYNConfigure::Hex1Click() { SelectHexDisplay(*this); }

// close() goes through closeEvent, so the menu item and the window's close button take the same
// path.
void TForm_VYNConfigure::Exit1Click() { close(); }

void TForm_VYNConfigure::About1Click() {
  ShowMessage(std::string(WindowTitle) + " " + GetVersionText());
}

void TForm_VYNConfigure::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Skipping it keeps the status panel's content; only a show made by the program clears
  // it.
  if (!event->spontaneous()) ClearStatusPanel(*this);
}

void TForm_VYNConfigure::closeEvent(QCloseEvent* event) {
  // If another sheet is in front, this emits currentChanged, and SheetShown runs for the connect
  // page before the close goes on.
  PageControl_VYN->setCurrentIndex(PageConnect);
  QMainWindow::closeEvent(event);
}

}  // namespace vyn
