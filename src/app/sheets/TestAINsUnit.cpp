/*
 * Lays out the analog input test dialog and keeps pointers to the controls that other code needs.
 * The constructor stacks four blocks in one vertical layout: header, channel table, stimulus and
 * tolerance entries, and buttons. The shared helpers create most of the controls and return them,
 * while the live values and copy buttons found only in this dialog are made here. The controls
 * belong to the dialog through Qt parenting, so the public pointers are valid only while it
 * exists.
 */
#include "app/sheets/TestAINsUnit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/sheets/SheetWidgets.h"
#include "app/sheets/TestWindowParts.h"

namespace vyn {

using namespace sheets;

namespace {

// Grid columns of the channel table, left to right. kCaption is column 0, which NewTestTable fills
// with the channel captions.
enum Column { kCaption, kLive, kCopy, kRecord, kScale, kExpected, kPass };

}  // namespace

TTestAINsForm::TTestAINsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TestAINsForm");
  setWindowTitle("Test Analogs");
  auto* column = new QVBoxLayout(this);

  const TestHeader header = AddTestHeader(this, column, {});
  TypeLabel = header.typeLabel;
  HWLabel = header.hwLabel;
  StimLabel = header.stimLabel;

  const TestTable table = NewTestTable(this, column, "AIN");
  // The captions run from kLive onwards, one per column. The empty second one holds the place of
  // the copy buttons; without it "Results record" and all captions after it would move one column
  // left.
  AddCaptionRow(this, table.grid, 0, kLive,
                {"Live input", {}, "Results record", "Scale", "Expected results", "Pass?"});
  for (int i = 0; i < 8; ++i) {
    // Array index i starts at 0 but the object names start at 1, so LiveAIN[0] is named LiveAIN1.
    LiveAIN[i] = NewValueBox(this, QStringLiteral("LiveAIN%1").arg(i + 1));
    table.grid->addWidget(LiveAIN[i], TestTable::kFirstRow + i, kLive);
    CopyBtn[i] =
        NewCopyButton(this, QStringLiteral("CopyBtn%1").arg(i + 1), "Copy to results record");
    table.grid->addWidget(CopyBtn[i], TestTable::kFirstRow + i, kCopy);
  }
  AINTestResultGrid = AddTestResultGrid(this, table, kRecord, "AINTestResultGrid");
  ScaleLabel = AddScaleLabels(this, table, kScale);
  ExRes = AddExpectedTexts(this, table, kExpected);
  PassChk = AddPassBoxes(this, table, kPass);

  auto* entries = new QGridLayout;
  entries->addWidget(NewLabel(this, "Test Stimulus"), 0, 0);
  TestStimEdit = NewEdit(this, "TestStimEdit");
  entries->addWidget(TestStimEdit, 0, 1);
  entries->addWidget(NewLabel(this, "Tolerance"), 1, 0);
  TolEdit = NewEdit(this, "TolEdit", "$0080");
  entries->addWidget(TolEdit, 1, 1);
  // Column 2 is empty and takes the spare width, which keeps the captions and edits together on
  // the left.
  entries->setColumnStretch(2, 1);
  column->addLayout(entries);

  const TestButtons buttons = AddTestButtons(this, column, "AINTestClearBtn", "AINTestCloseBtn");
  AINTestClearBtn = buttons.clear;
  Button2 = buttons.copy;
  AINTestCloseBtn = buttons.close;

  TestAINModbusTimer = new QTimer(this);
  TestAINModbusTimer->setObjectName("TestAINModbusTimer");
  // Only the interval is set; the timer does nothing until other code starts it.
  TestAINModbusTimer->setInterval(1000);
}

}  // namespace vyn
