#pragma once
// The part that the three check sheets ("DIO Check", "AIN Check", "AOT Check") share:
// the digital inputs, the "Edit" box over the digital outputs with their "Send"
// button, and the pulse-output counts and targets with "Edit Targets". One table of
// names per sheet builds the part and fills its controls.
#include <QString>

#include "app/common/ControlLookup.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace vyn {

struct DigitalIONames {
  names::NameSeries inputLabels;          // one label per digital input, channel 1 first
  const char* editBox;                    // "Edit"
  const char* outputGroup;                // "Digital outputs"
  const names::RadioTable& outputRadios;  // ON, OFF per output
  const char* sendButton;                 // "Send", inside the output group
  names::NameSeries pulseOutCounts;       // "Pulse Output count" of DIO1 .. DIO8
  names::NameSeries pulseOutTargets;      // "Pulse Output Target" of DIO1 .. DIO8
  const char* editTargetsButton;          // "Edit Targets"
};

struct DigitalIOControls {
  DigitalIOControls(const QWidget* sheet, const DigitalIONames& names);

  LabelArray DigitalInputLabels;  // greyed while the input is off
  QCheckBox* EditBox;
  QGroupBox* OutputGroup;
  RadioArray OutputRadios;  // [output][0 ON, 1 OFF]
  QPushButton* SendButton;
  LabelArray PulseOutCountTexts;
  LabelArray PulseOutTargetTexts;
  QPushButton* EditTargetsButton;
};

namespace sheets {

// The row of groups at the top of a check sheet, side by side from the left.
QHBoxLayout* CheckSheetTopRow(QGridLayout* page);
// "Digital inputs": one label per input, greyed (all off at start), eight to a column.
QGroupBox* DigitalInputsGroup(QWidget* sheet, const DigitalIONames& names);
// "Edit" above "Digital outputs": ON/OFF per output (every OFF checked), the buttons,
// their panels and "Send" disabled, the captions enabled.
QVBoxLayout* DigitalOutputsColumn(QWidget* sheet, const DigitalIONames& names);
// The pulse-output count and target rows and "Edit Targets", under the top row.
void AddPulseOutputRows(QWidget* sheet, QGridLayout* page, const DigitalIONames& names);
// A group of value boxes in one column beside `captions`, under an optional header.
QGroupBox* ValueColumnGroup(QWidget* sheet, const QString& title, const QString& header,
                            const QStringList& captions, const names::NameSeries& boxes,
                            const QString& text);

}  // namespace sheets
}  // namespace vyn
