/*
 * Lays out the analog output test dialog, from the header down to the buttons, and keeps pointers
 * to its controls. It uses the same shared helpers as the analog input dialog, but its table has
 * no live values or copy buttons, and its result column stands after the expected values. The
 * timer is created here without being started or connected.
 */
#include "app/sheets/TestAOTsUnit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/sheets/SheetWidgets.h"
#include "app/sheets/TestWindowParts.h"

namespace vyn {

using namespace sheets;

namespace {

// Grid columns of this table. The order differs from the analog input dialog, so the two enums
// can't be exchanged.
enum Column { kCaption, kScale, kExpected, kMeasured, kPass };

}  // namespace

TTestAOTsForm::TTestAOTsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TestAOTsForm");
  setWindowTitle("Test Analogs");
  auto* column = new QVBoxLayout(this);

  const TestHeader header = AddTestHeader(this, column, "$4000, $8000, $C000");
  TypeLabel = header.typeLabel;
  HWLabel = header.hwLabel;
  StimLabel = header.stimLabel;

  const TestTable table = NewTestTable(this, column, "AOT");
  // Four captions for the four columns from kScale to kPass; they must stay in the order of the
  // enum.
  AddCaptionRow(this, table.grid, 0, kScale,
                {"Scale", "Expected results", "Measured results", "Pass?"});
  ScaleLabel = AddScaleLabels(this, table, kScale);
  ExRes = AddExpectedTexts(this, table, kExpected);
  AOTTestResultGrid = AddTestResultGrid(this, table, kMeasured, "AOTTestResultGrid");
  PassChk = AddPassBoxes(this, table, kPass);

  auto* entries = new QGridLayout;
  entries->addWidget(NewLabel(this, "Test Stimulus"), 0, 0);
  // The "$" is a label in a column of its own, so the stimulus edit holds just the text after it.
  // Both edits stand in column 2 and so line up, although the tolerance has no such sign in front.
  entries->addWidget(NewLabel(this, "$", "Label2"), 0, 1, Qt::AlignRight);
  TestStimEdit = NewEdit(this, "TestStimEdit");
  entries->addWidget(TestStimEdit, 0, 2);
  entries->addWidget(NewLabel(this, "Tolerance"), 1, 0);
  // The preset is plain text including the percent sign, so code that reads the tolerance has to
  // deal with that sign.
  TolEdit = NewEdit(this, "TolEdit", "5%");
  entries->addWidget(TolEdit, 1, 2);
  entries->setColumnStretch(3, 1);
  column->addLayout(entries);

  const TestButtons buttons = AddTestButtons(this, column, "AOTTestClearBtn", "AOTTestCloseBtn");
  AOTTestClearBtn = buttons.clear;
  Button2 = buttons.copy;
  AOTTestCloseBtn = buttons.close;

  TestAOTModbusTimer = new QTimer(this);
  TestAOTModbusTimer->setObjectName("TestAOTModbusTimer");
  TestAOTModbusTimer->setInterval(1000);
}

}  // namespace vyn
