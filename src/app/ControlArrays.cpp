/*
 * Turns the main window's individually named Qt controls into indexed arrays, so that per-channel
 * code can loop over them. Each Build method hands name tables from ControlNames.h to small
 * helpers, which look up every name together with its expected widget class and store the pointers
 * in the order of the table. The window must already hold its sheets when a Build method runs,
 * since a name that is not found throws. The stored pointers stay valid only while the window's
 * controls exist.
 */
#include "app/ControlArrays.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

#include "app/sheets/ControlNames.h"

namespace vyn {
namespace {

// The search covers the whole widget tree below the window and matches name and class together, so
// a control with the right name but an unrelated class counts as missing. Throwing here stops a
// wrong name at once, before a null pointer can enter an array and fail in some later loop.
template <class Control>
Control* Find(const QWidget* window, const QString& name) {
  auto* control = window->findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error("The main window has no control " + name.toStdString());
  }
  return control;
}

// Position i of the result belongs to name i. If one look-up throws, the local vector is
// discarded, so the caller's array is never left partly filled.
template <class Control>
std::vector<Control*> FindAll(const QWidget* window, const QStringList& names) {
  std::vector<Control*> controls;
  controls.reserve(names.size());
  for (const QString& name : names) controls.push_back(Find<Control>(window, name));
  return controls;
}

template <class Control>
std::vector<Control*> FindSeries(const QWidget* window, const names::NameSeries& series) {
  return FindAll<Control>(window, names::Expand(series));
}

// The rectangle is sized first with null pointers and then filled cell by cell; since Find throws
// on a miss, no null is left on return. A table of 9 rows and 4 columns takes 36 look-ups, the
// last one for radios[8][3].
RadioArray FindRadios(const QWidget* window, const names::RadioTable& table) {
  RadioArray radios(table.rows, std::vector<QRadioButton*>(table.columns));
  for (int row = 0; row < table.rows; ++row) {
    for (int column = 0; column < table.columns; ++column) {
      radios[row][column] = Find<QRadioButton>(window, table.Name(row, column));
    }
  }
  return radios;
}

// Rows is deduced from the table, so a further result kind in the table needs no change here. Each
// row is expanded on its own.
template <std::size_t Rows>
CheckBoxGrid FindPassBoxes(const QWidget* window, const names::NameSeries (&rows)[Rows]) {
  CheckBoxGrid grid;
  for (const names::NameSeries& row : rows) grid.push_back(FindSeries<QCheckBox>(window, row));
  return grid;
}

// Takes explicit numbers instead of a series, so they may have gaps; the result follows the order
// of the list, not the numeric order.
template <std::size_t Count>
CheckBoxArray FindCheckBoxes(const QWidget* window, const int (&numbers)[Count]) {
  CheckBoxArray boxes;
  for (int number : numbers) boxes.push_back(Find<QCheckBox>(window, names::CheckBoxName(number)));
  return boxes;
}

}  // namespace

void ControlArrays::BuildStatusLabels(const QWidget* window) {
  StatusChannelLabels = FindSeries<QLabel>(window, names::StatusChannelLabels);
}

// QDateTimeEdit is the base class of QTimeEdit and QDateEdit, and the look-up accepts derived
// classes, so the pickers may be of those types too.
void ControlArrays::BuildPulseOutTimes(const QWidget* window) {
  PulseOutTimePickers = FindSeries<QDateTimeEdit>(window, names::PulseOutTimePickers);
}

// The members are replaced one after another. A missing control throws midway, which leaves the
// arrays before it new and those after it as they were.
void ControlArrays::BuildDIO(const QWidget* window) {
  DIOMaxRateEdits = FindSeries<QLineEdit>(window, names::DIOMaxRateEdits);
  DIODiv10Boxes = FindSeries<QCheckBox>(window, names::DIODiv10Boxes);
  DIOOutputRadios = FindRadios(window, names::DIOOutputRadios);
  DIODigitalInputLabels = FindSeries<QLabel>(window, names::DIODigitalInputLabels);
  DIOPulseInCountTexts = FindSeries<QLabel>(window, names::DIOPulseInCountTexts);
  DIOPulseInRateTexts = FindSeries<QLabel>(window, names::DIOPulseInRateTexts);
  DIOPulseOutCountTexts = FindSeries<QLabel>(window, names::DIOPulseOutCountTexts);
  DIOPulseOutTargetTexts = FindSeries<QLabel>(window, names::DIOPulseOutTargetTexts);
  DIOPassBoxes = FindPassBoxes(window, names::DIOPassBoxes);
  DIOPassAllBoxes = FindCheckBoxes(window, names::DIOPassAllBoxes);
}

// Each of the four range matrices takes its size from its own table, so a loop should use the row
// and column counts of the matrix it walks.
void ControlArrays::BuildAIN(const QWidget* window) {
  AINSingleVoltRadios = FindRadios(window, names::AINSingleVoltRadios);
  AINDiffVoltRadios = FindRadios(window, names::AINDiffVoltRadios);
  AINSingleCurrRadios = FindRadios(window, names::AINSingleCurrRadios);
  AINDiffCurrRadios = FindRadios(window, names::AINDiffCurrRadios);
  AINCalLiveRawTexts = FindSeries<QLabel>(window, names::AINCalLiveRawTexts);
  AINCalRawLowEdits = FindSeries<QLineEdit>(window, names::AINCalRawLowEdits);
  AINCalReadingLowEdits = FindSeries<QLineEdit>(window, names::AINCalReadingLowEdits);
  AINCalRawHighEdits = FindSeries<QLineEdit>(window, names::AINCalRawHighEdits);
  AINCalReadingHighEdits = FindSeries<QLineEdit>(window, names::AINCalReadingHighEdits);
  AINCalSpanEdits = FindSeries<QLineEdit>(window, names::AINCalSpanEdits);
  AINCalOffsetEdits = FindSeries<QLineEdit>(window, names::AINCalOffsetEdits);
  AINScaledTexts = FindSeries<QLabel>(window, names::AINScaledTexts);
  AINDigitalInputLabels = FindSeries<QLabel>(window, names::AINDigitalInputLabels);
  AINOutputRadios = FindRadios(window, names::AINOutputRadios);
  AINPulseOutTargetTexts = FindSeries<QLabel>(window, names::AINPulseOutTargetTexts);
  AINPulseOutCountTexts = FindSeries<QLabel>(window, names::AINPulseOutCountTexts);
  AINPassBoxes = FindPassBoxes(window, names::AINPassBoxes);
  AINPassAllBoxes = FindCheckBoxes(window, names::AINPassAllBoxes);
}

void ControlArrays::BuildAOT(const QWidget* window) {
  AOTVoltRadios = FindRadios(window, names::AOTVoltRadios);
  AOTCurrRadios = FindRadios(window, names::AOTCurrRadios);
  AOTSourceSinkRadios = FindRadios(window, names::AOTSourceSinkRadios);
  AOTCalLiveRawTexts = FindSeries<QLabel>(window, names::AOTCalLiveRawTexts);
  AOTCalRawLowEdits = FindSeries<QLineEdit>(window, names::AOTCalRawLowEdits);
  AOTCalReadingLowEdits = FindSeries<QLineEdit>(window, names::AOTCalReadingLowEdits);
  AOTCalRawHighEdits = FindSeries<QLineEdit>(window, names::AOTCalRawHighEdits);
  AOTCalReadingHighEdits = FindSeries<QLineEdit>(window, names::AOTCalReadingHighEdits);
  AOTCalSpanEdits = FindSeries<QLineEdit>(window, names::AOTCalSpanEdits);
  AOTCalOffsetEdits = FindSeries<QLineEdit>(window, names::AOTCalOffsetEdits);
  // One control, not a series, so it is found by its single name and kept as a bare pointer, which
  // is null until this line has run.
  AOTCalAllEdit = Find<QLineEdit>(window, QString::fromLatin1(names::AOTCalAllEdit));
  AOTScaledEdits = FindSeries<QLineEdit>(window, names::AOTScaledEdits);
  AOTDigitalInputLabels = FindSeries<QLabel>(window, names::AOTDigitalInputLabels);
  AOTOutputRadios = FindRadios(window, names::AOTOutputRadios);
  AOTPulseOutTargetTexts = FindSeries<QLabel>(window, names::AOTPulseOutTargetTexts);
  AOTPulseOutCountTexts = FindSeries<QLabel>(window, names::AOTPulseOutCountTexts);
  AOTPassBoxes = FindPassBoxes(window, names::AOTPassBoxes);
  AOTPassAllBoxes = FindCheckBoxes(window, names::AOTPassAllBoxes);
}

}  // namespace vyn
