/*
 * Builds the main window and passes the events of its controls to functions that work on the
 * session, the status panel and the sheets' rooms. The constructor fixes the order: the pages are
 * built first, then FormCreate makes the sheet sets, windows, rooms and connection context that
 * work on those pages, and the events are connected last. The menu items and the strip's buttons
 * meet in SelectDisplay, which stores the base in Session and shows the sheet in front again.
 * Timer ticks and tab changes both run a routine chosen by the index of the page in front.
 */
#include "app/window/FormVYNConfigure.h"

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

#include "app/common/EventHandlers.h"
#include "app/common/MessageBoxes.h"
#include "app/common/UnitVYN_General.h"
#include "app/common/Version.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/SheetSets.h"
#include "app/window/ModuleConnection.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"
#include "module/Messages.h"
#include "module/ProgramFileName.h"

namespace vyn {
namespace {

const char* const WindowTitle = "VYN Configuration";
const char* const ProductionTestTitle = "VYN Configuration - Production test version";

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
  // Only the horizontal tab padding is changed, by integer division: 24 pixels become 12, and 25
  // also give 12. Other metrics pass through as the base style gives them.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value / 2 : value;
  }
};

}  // namespace

// The steps depend on each other. CreatePageArea builds the status panel, whose label the
// session's link then takes. The timer must exist before FormCreate, which binds references to it.
// ConnectEvents comes last because it reaches into rooms_, and because a page change made earlier
// would otherwise run a show routine while rooms_ is still null.
TForm_VYNConfigure::TForm_VYNConfigure(const std::string& programFileName,
                                       TDataModule_Results& results, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form_VYNConfigure"));
  CreateMenus();
  CreatePageArea();
  ModbusTimer = new QTimer(this);
  ModbusTimer->setObjectName(QStringLiteral("ModbusTimer"));
  Session.Link.ModbusInfo = StatusPanel.ModbusInfoLabel;
  resize(DesignWidth, DesignHeight);
  FormCreate(programFileName, results);
  ConnectEvents();
}

// Defined here, where the classes that the header only declares are complete, as unique_ptr needs
// to delete them. Members go in reverse order of declaration, so the rooms are destroyed before
// the windows they were given.
TForm_VYNConfigure::~TForm_VYNConfigure() = default;

void TForm_VYNConfigure::CreatePageArea() {
  auto* central = new QWidget(this);
  auto* rows = new QVBoxLayout(central);
  rows->setContentsMargins(4, 0, 4, 4);
  rows->addWidget(CreateDisplayBaseStrip());
  PageControl_VYN = new QTabWidget(central);
  PageControl_VYN->setObjectName(QStringLiteral("PageControl_VYN"));
  auto* tabStyle = new CompactTabStyle;
  // QWidget::setStyle does not take ownership, so the tab bar is made the style's parent and
  // deletes it.
  tabStyle->setParent(PageControl_VYN->tabBar());
  PageControl_VYN->tabBar()->setStyle(tabStyle);
  rows->addWidget(PageControl_VYN, 1);
  setCentralWidget(central);

  BuildSheets(*PageControl_VYN);

  // The tab bar takes the window's whole width, so that the tabs of every sheet set
  // fit side by side; the status column stands on the right of the page area, in
  // room that every sheet leaves free.
  statusColumn_ = StatusPanel.Build(StatusColumnWidth);
  // The column is a child of the page control but stands in no layout. It is raised above the
  // pages, and PlaceStatusColumn has to set its geometry.
  statusColumn_->setParent(PageControl_VYN);
  statusColumn_->raise();
  for (int page = 0; page < PageControl_VYN->count(); ++page) {
    // Each page gives up 300 + 8 = 308 pixels on its right, so its layout stays clear of the
    // column. Pages added after this loop would not get the margin.
    PageControl_VYN->widget(page)->setContentsMargins(0, 0, StatusColumnWidth + StatusColumnGap, 0);
  }
  PageControl_VYN->installEventFilter(this);
}

void TForm_VYNConfigure::FormCreate(const std::string& programFileName,
                                    TDataModule_Results& results) {
  Sheet<QTimeEdit>("ModbusDropOutputTime")->setTime(QTime(0, 0));
  SetTitle(WindowTitle);
  ScaleFormForDpi(this);
  const ProgramIdentity identity = ProgramIdentityFromFileName(programFileName);
  Session.ProductionTest = identity.productionTest;
  if (Session.ProductionTest) SetTitle(ProductionTestTitle);
  Session.BrandIndex = identity.brandIndex;
  sheetSets_ = std::make_unique<TSheetSets>(*PageControl_VYN, Session);
  PlaceSheetSets(*PageControl_VYN, *sheetSets_);
  sheetSets_->HideAllSheetSets();
  // currentChanged is not connected yet, so this runs no show routine.
  PageControl_VYN->setCurrentIndex(PageConnect);
  Session.DisplayHex = false;
  Session.ModuleTypeCode = NoModuleType;
  // The status panel's texts start blank whatever the design says; the rooms find
  // their controls and set their starting values.
  ClearStatusPanel(StatusPanel);
  // The windows come before the rooms, since the rooms take references to the test windows.
  windows_ = std::make_unique<TProgramWindows>(*PageControl_VYN, Session, *ModbusTimer);
  rooms_ = std::make_unique<TSheetRooms>(*PageControl_VYN, Session, StatusPanel, Settings, results,
                                         *windows_);
  // The context holds references only, so it sees the same session, panel and timer as the rest of
  // the window, and those must outlive it.
  connection_.reset(
      new TConnectionContext{Session, StatusPanel, *sheetSets_, *ModbusTimer, results});
}

void TForm_VYNConfigure::SetTitle(const char* title) {
  QGuiApplication::setApplicationDisplayName(QString::fromLatin1(title));
  setWindowTitle(QString::fromLatin1(title));
}

// Searches all descendants, not just direct children, and returns the first one of that name whose
// class is `type` or derives from it. An object with the right name but another class is passed
// over, which is what makes the static_cast in Sheet valid.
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
  for (QAction* item : {Dec1, Hex1}) item->setCheckable(true);
  Dec1->setChecked(true);

  Help1 = menuBar()->addMenu(tr("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  // A menu is hidden through its action in the menu bar; the menu and About1 still exist, so
  // ConnectEvents can connect About1.
  Help1->menuAction()->setVisible(false);
  About1 = Help1->addAction(tr("About..."));
  About1->setObjectName(QStringLiteral("About1"));
}

QWidget* TForm_VYNConfigure::CreateDisplayBaseStrip() {
  auto* panel83 = new QFrame;
  panel83->setObjectName(QStringLiteral("Panel83"));
  auto* layout = new QHBoxLayout(panel83);
  layout->setContentsMargins(0, 2, 0, 2);
  auto* group = new QButtonGroup(panel83);
  group->setExclusive(true);
  // Takes the member pointer by reference and fills it in. The width is three times that of "Hex"
  // in the button's font, for both buttons, so a text width of 20 pixels gives at least 60.
  auto newButton = [&](QToolButton*& button, const char* name, const QString& caption) {
    button = new QToolButton(panel83);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setCheckable(true);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Hex")) * 3);
    group->addButton(button);
    layout->addWidget(button);
  };
  newButton(HexButton, "HexButton", tr("Hex"));
  newButton(DecButton, "DecButton", tr("Dec"));
  DecButton->setChecked(true);
  layout->addStretch(1);
  return panel83;
}

// The tab widget's events are only observed here: the result of the base class is returned, so the
// widget still handles its own resize and show. The filter is installed after statusColumn_ is
// set, so the pointer is valid here.
bool TForm_VYNConfigure::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PageControl_VYN &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    PlaceStatusColumn();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Keeps the gap of 8 pixels below the tab bar and at the right and bottom edges. In a page control
// 1256 pixels wide the column starts at 1256 - 300 - 8 = 948 and ends 8 pixels short of the edge.
void TForm_VYNConfigure::PlaceStatusColumn() {
  const int top = PageControl_VYN->tabBar()->geometry().bottom() + StatusColumnGap;
  statusColumn_->setGeometry(PageControl_VYN->width() - StatusColumnWidth - StatusColumnGap, top,
                             StatusColumnWidth, PageControl_VYN->height() - top - StatusColumnGap);
}

void TForm_VYNConfigure::RefreshForDisplayBase() {
  RunSheetShowRoutine(*rooms_, PageControl_VYN->currentIndex());
}

// The two menu items share no action group, so both are set; this also ticks an item again that a
// click had just unticked. The buttons are in an exclusive group, so checking one unchecks the
// other. setChecked emits neither triggered nor clicked, so the handlers are not entered again.
// DisplayHex must be stored before the refresh, which shows the values in the current base.
void TForm_VYNConfigure::SelectDisplay(bool hex) {
  Hex1->setChecked(hex);
  Dec1->setChecked(!hex);
  (hex ? HexButton : DecButton)->setChecked(true);
  Session.DisplayHex = hex;
  RefreshForDisplayBase();
}

void TForm_VYNConfigure::ConnectEvents() {
  // Wraps a handler in a lambda without parameters, so the checked flag that clicked and triggered
  // carry is not passed on.
  auto forward = [this](auto method) { return [this, method] { (this->*method)(); }; };
  OnEvent(rooms_->Connect.ConnectButt, &QPushButton::clicked,
          forward(&TForm_VYNConfigure::ConnectButtClick));
  OnEvent(StatusPanel.UpdateStatusBut, &QPushButton::clicked,
          forward(&TForm_VYNConfigure::UpdateStatusButClick));
  OnEvent(ModbusTimer, &QTimer::timeout, forward(&TForm_VYNConfigure::ModbusTimerTimer));
  OnEvent(Dec1, &QAction::triggered, forward(&TForm_VYNConfigure::Dec1Click));
  OnEvent(DecButton, &QToolButton::clicked, forward(&TForm_VYNConfigure::Dec1Click));
  OnEvent(Hex1, &QAction::triggered, forward(&TForm_VYNConfigure::Hex1Click));
  OnEvent(HexButton, &QToolButton::clicked, forward(&TForm_VYNConfigure::Hex1Click));
  OnEvent(Exit1, &QAction::triggered, forward(&TForm_VYNConfigure::Exit1Click));
  OnEvent(About1, &QAction::triggered, forward(&TForm_VYNConfigure::About1Click));
  OnEvent(PageControl_VYN, &QTabWidget::currentChanged,
          [this] { RunSheetShowRoutine(*rooms_, PageControl_VYN->currentIndex()); });
}

void TForm_VYNConfigure::ConnectButtClick() { ConnectToModule(*connection_, *rooms_); }

void TForm_VYNConfigure::UpdateStatusButClick() { UpdateStatusPanel(Session, StatusPanel); }

void TForm_VYNConfigure::ModbusTimerTimer() {
  PollActivePage(*connection_, *rooms_, PageControl_VYN->currentIndex());
}

void TForm_VYNConfigure::Dec1Click() { SelectDisplay(false); }

void TForm_VYNConfigure::Hex1Click() { SelectDisplay(true); }

void TForm_VYNConfigure::Exit1Click() { close(); }

void TForm_VYNConfigure::About1Click() {
  ShowMessage(std::string(WindowTitle) + " " + GetVersionText());
}

void TForm_VYNConfigure::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. They leave the panel alone, so the status of a connected module stays visible.
  if (!event->spontaneous()) ClearStatusPanel(StatusPanel);
}

void TForm_VYNConfigure::closeEvent(QCloseEvent* event) {
  // When another page is in front, this emits currentChanged, so the Connect page's show routine
  // runs before the window closes.
  PageControl_VYN->setCurrentIndex(PageConnect);
  QMainWindow::closeEvent(event);
}

}  // namespace vyn
