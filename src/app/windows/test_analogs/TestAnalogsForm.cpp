/*
 * Builds the controls of a test window from a design and stores their pointers in the window's
 * public members. The constructor stacks four blocks in one vertical layout: header, channel
 * table, entries and buttons. The timer follows, and events and size come last, once the pointers
 * are filled. The window's own code and the derived classes then reach the controls through those
 * members.
 */
#include "app/windows/test_analogs/TestAnalogsForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

namespace {

constexpr int kChannels = 8;
constexpr int kFirstRow = 1;  // the channel rows stand under one row of column captions

// Column 0 is an indent, columns 1 and 2 hold the texts, and the empty column 3 takes the spare
// width so that the texts stay on the left.
QGridLayout* AddHeader(TTestAnalogsForm& window, QVBoxLayout* column,
                       const TestAnalogsDesign& design) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kCellSpacing);
  // The module type and its hardware configuration stand under "VYN Detected:".
  grid->addWidget(NewLabel(&window, "VYN Detected:", "Label1"), 0, 0, 1, 2);
  grid->setColumnMinimumWidth(0, 2 * kCellSpacing);
  window.TypeLabel = NewLabel(&window, {}, "TypeLabel");
  grid->addWidget(window.TypeLabel, 1, 1, 1, 2);
  window.HWLabel = NewLabel(&window, {}, "HWLabel");
  grid->addWidget(window.HWLabel, 2, 1, 1, 2);
  grid->addWidget(NewLabel(&window, "Suggested tests: "), 3, 0, 1, 2);
  window.StimLabel = NewLabel(&window, design.stimulusHint, "StimLabel");
  grid->addWidget(window.StimLabel, 3, 2);
  grid->setColumnStretch(3, 1);
  column->addLayout(grid);
  return grid;
}

// Every channel row of one height, so that the rows of the results grid stand beside them.
int ChannelRowHeight(const QWidget* window) {
  // A temporary edit that is never shown serves as the measure, since its height depends on style
  // and font. Having no parent, it would not pick up the window's font by itself.
  QLineEdit probe;
  probe.setFont(window->font());
  return probe.sizeHint().height() + 2;
}

QTableWidget* NewResultsColumn(QWidget* window, const QString& name, int rowHeight) {
  auto* grid = new QTableWidget(kChannels, 1, window);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  // Minimum and default are both set to the row height, so the grid's rows match the channel rows
  // even where the style's own minimum section size is larger.
  grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A new QTableWidget has no items, and item() returns nullptr until one is set. Filling each row
  // here lets other code call item(row, 0)->setText() directly; the grid owns the items.
  for (int row = 0; row < kChannels; ++row) grid->setItem(row, 0, new QTableWidgetItem);
  // The height is exactly the eight rows plus the frame above and below, so no scroll bar is
  // needed: with rows of 24 and a frame of 1 it is 8 * 24 + 2 = 194.
  grid->setFixedSize(TextWidth(grid, "$FFFFFFFF") + 24,
                     kChannels * rowHeight + 2 * grid->frameWidth());
  return grid;
}

// One control per channel in a column of the table, named prefix1 .. prefix8.
template <class Control, class Make>
std::array<Control*, kChannels> AddChannelColumn(QGridLayout* table, int column, const char* prefix,
                                                 Make make, Qt::Alignment alignment = {}) {
  // For the prefix "ExRes", index 2 makes "ExRes3" and puts it in grid row 3, because row 0 holds
  // the captions. The factory gets the finished name and returns the control, whose type the
  // caller has to state.
  std::array<Control*, kChannels> controls{};
  for (int i = 0; i < kChannels; ++i) {
    controls[i] = make(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1));
    table->addWidget(controls[i], kFirstRow + i, column, alignment);
  }
  return controls;
}

void AddChannelTable(TTestAnalogsForm& window, QVBoxLayout* column,
                     const TestAnalogsDesign& design) {
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(2 * kCellSpacing);
  // No gap between rows: the results grid draws its eight rows without one, and any spacing here
  // would shift the two against each other further down.
  table->setVerticalSpacing(0);
  const int rowHeight = ChannelRowHeight(&window);
  AddCaptionColumn(&window, table, kFirstRow, 0, ChannelCaptions(design.channelPrefix, kChannels));
  // The minimum height also holds a row open when some of its controls are hidden, as the input
  // window does with differential wiring.
  for (int row = 0; row < kChannels; ++row) table->setRowMinimumHeight(kFirstRow + row, rowHeight);
  table->setRowMinimumHeight(0, window.fontMetrics().height() + 6);

  QWidget* self = &window;
  auto caption = [&](int gridColumn, const char* text) {
    table->addWidget(NewLabel(self, text), 0, gridColumn, Qt::AlignHCenter);
  };
  // NoColumn is -1 and must not be used as a grid column. When the block is skipped, both arrays
  // keep their null pointers.
  if (design.liveColumn != NoColumn) {
    caption(design.liveColumn, "Live input");
    window.LiveAIN =
        AddChannelColumn<QLabel>(table, design.liveColumn, "LiveAIN",
                                 [&](const QString& n) { return NewValueBox(self, n); });
    window.CopyBtn = AddChannelColumn<QPushButton>(
        table, design.liveColumn + 1, "CopyBtn",
        [&](const QString& n) { return NewCopyButton(self, n, "Copy to results record"); });
  }
  caption(design.resultsColumn, design.resultsCaption);
  window.ResultGrid = NewResultsColumn(self, design.resultsGrid, rowHeight);
  // One widget spans the eight channel rows, which is why the row heights on both sides have to
  // agree.
  table->addWidget(window.ResultGrid, kFirstRow, design.resultsColumn, kChannels, 1);
  caption(design.scaleColumn, "Scale");
  window.ScaleLabel =
      AddChannelColumn<QLabel>(table, design.scaleColumn, "ScaleLabel", [&](const QString& n) {
        QLabel* label = NewLabel(self, {}, n);
        // Reserving the width of this text keeps the column from changing width when a shorter one
        // is shown.
        label->setMinimumWidth(TextWidth(self, "Scale not set") + 4);
        return label;
      });
  caption(design.expectedColumn, "Expected results");
  window.ExRes = AddChannelColumn<QLabel>(table, design.expectedColumn, "ExRes",
                                          [&](const QString& n) { return NewValueBox(self, n); });
  caption(design.passColumn, "Pass?");
  window.PassChk = AddChannelColumn<QCheckBox>(
      table, design.passColumn, "PassChk",
      [&](const QString& n) {
        // The boxes show the window's verdict of each channel; the operator does not tick them.
        QCheckBox* box = NewCheckBox(self, n);
        // The attribute keeps mouse clicks out and the focus policy keeps the space key out. The
        // box is not disabled, so it is not greyed, and setChecked() still works from code.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
      },
      Qt::AlignHCenter);
  column->addLayout(table);
}

void AddEntries(TTestAnalogsForm& window, QVBoxLayout* column, const TestAnalogsDesign& design) {
  auto* entries = new QGridLayout;
  entries->addWidget(NewLabel(&window, "Test Stimulus"), 0, 0);
  if (design.stimulusAfterDollar) {
    // The "$" is a label and not part of the entry, so code reading TestStimEdit gets the digits
    // alone. The edit stands in column 2 with or without it, in line with the tolerance.
    entries->addWidget(NewLabel(&window, "$", "Label2"), 0, 1, Qt::AlignRight);
  }
  window.TestStimEdit = NewEdit(&window, "TestStimEdit");
  entries->addWidget(window.TestStimEdit, 0, 2);
  entries->addWidget(NewLabel(&window, "Tolerance"), 1, 0);
  window.TolEdit = NewEdit(&window, "TolEdit", design.tolerance);
  entries->addWidget(window.TolEdit, 1, 2);
  entries->setColumnStretch(3, 1);
  column->addLayout(entries);
}

// "Clear" and "Copy results" (Button2) on the left, "Close" on the right.
void AddButtons(TTestAnalogsForm& window, QVBoxLayout* column, const TestAnalogsDesign& design) {
  // "Clear" and "Close" take their object names from the design, while "Button2" is the same in
  // both windows.
  window.ClearBtn = NewButton(&window, design.clearButton, "Clear");
  window.Button2 = NewButton(&window, "Button2", "Copy results");
  window.CloseBtn = NewButton(&window, design.closeButton, "Close");
  auto* row = NewButtonRow();
  row->addWidget(window.ClearBtn);
  row->addWidget(window.Button2);
  row->addStretch(1);
  row->addWidget(window.CloseBtn);
  column->addLayout(row);
}

}  // namespace

// The design is read only while the constructor runs. The link, the module description, the poll
// timer and the main results grid are kept by reference and must outlive the window.
TTestAnalogsForm::TTestAnalogsForm(const TestAnalogsDesign& design, const TestAnalogsModule& module,
                                   ModuleLink& link, QTimer& modbusTimer,
                                   QTableWidget& mainResultsGrid, QWidget* parent)
    : QDialog(parent),
      link_(link),
      module_(module),
      modbusTimer_(modbusTimer),
      mainResultsGrid_(mainResultsGrid) {
  setObjectName(design.windowName);
  setWindowTitle("Test Analogs");
  // Passing this installs the layout on the dialog; the helpers add their own layouts to it from
  // top to bottom, so the order of the calls is the order on screen.
  auto* column = new QVBoxLayout(this);
  AddHeader(*this, column, design);
  AddChannelTable(*this, column, design);
  AddEntries(*this, column, design);
  AddButtons(*this, column, design);

  // Owned by the window and deleted with it. Setting the interval does not start a QTimer, so
  // there are no ticks until start() is called.
  TestModbusTimer = new QTimer(this);
  TestModbusTimer->setObjectName(design.timer);
  TestModbusTimer->setInterval(1000);
  // While this constructor runs, the derived part of the window does not exist yet, so a virtual
  // call made directly from here would not reach the overrides of the input or output window.
  WireEvents();
  SizeForScreen();
}

}  // namespace vyn
