#pragma once
// "AIN Calibration" and "AOT Calibration": the two-point calculation grid, the span
// and offset per channel, and (AOT) the one value that drives all eight outputs. One
// design per sheet builds it and fills its controls.
#include <vector>

#include "app/common/ControlLookup.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vyn {

struct TSheetContext;

struct CalibrationSheetDesign {
  const char* channelPrefix;   // "AIN" or "AOT"
  bool readingsInDecimalNote;  // "(dec)" under the reading columns
  names::NameSeries liveRaw;   // "Live raw"
  names::NameSeries copyLow;   // the arrows that copy the live value to "Raw Low"
  names::NameSeries rawLow;
  names::NameSeries readingLow;
  names::NameSeries copyHigh;  // the arrows that copy the live value to "Raw High"
  names::NameSeries rawHigh;
  names::NameSeries readingHigh;
  names::NameSeries span;    // "SPAN"
  names::NameSeries offset;  // "OFFSET"
  const char* clearGrid;     // "Clear grid"
  const char* calculate;     // "Calculate from grid"
  const char* save;          // "Save to module"
  const char* read;          // "Read from module"
  const char* defaults;      // "Default values"
  const char* convert;       // "Convert to $0000 - $FFFF"; nullptr on the AOT sheet
};

namespace names {
extern const CalibrationSheetDesign AINCalSheet;
extern const CalibrationSheetDesign AOTCalSheet;
inline constexpr const char* AOTCalAllEdit = "Edit101";
}  // namespace names

void BuildAINCalSheet(QWidget* sheet);
void BuildAOTCalSheet(QWidget* sheet);

// The controls of one calibration sheet, channel 1 first.
struct CalibrationControls {
  CalibrationControls(const QWidget* sheet, const CalibrationSheetDesign& design);

  LabelArray LiveRawTexts;
  std::vector<QPushButton*> CopyLowButtons;
  EditArray RawLowEdits;
  EditArray ReadingLowEdits;
  std::vector<QPushButton*> CopyHighButtons;
  EditArray RawHighEdits;
  EditArray ReadingHighEdits;
  EditArray SpanEdits;
  EditArray OffsetEdits;
  QPushButton* ClearGridButton;
  QPushButton* CalcButton;
  QPushButton* SaveButton;
  QPushButton* ReadVYNButton;
  QPushButton* DefButton;
  QPushButton* ConvertButton;  // nullptr on the AOT sheet
};

class TCalibrationSheets {
 public:
  TCalibrationSheets(QWidget* ainCalSheet, QWidget* aotCalSheet, TSheetContext& context);

  void RefreshAINCalSheet();  // "AIN Calibration" in front
  void RefreshAOTCalSheet();  // "AOT Calibration" in front
  void PollAINCalSheet();     // a tick with "AIN Calibration" in front
  void PollAOTCalSheet();     // a tick with "AOT Calibration" in front

  // The module's working calibration into the span and offset entries.
  void ReadAINCalibration();
  void ReadAOTCalibration();
  // The calculation grid emptied.
  void ClearAINCalGrid();
  void ClearAOTCalGrid();

  // AINCalLiveRawTexts, AINCalRawLowEdits, ... AINCalOffsetEdits.
  CalibrationControls AINCal;
  // AOTCalLiveRawTexts, AOTCalRawLowEdits, ... AOTCalOffsetEdits.
  CalibrationControls AOTCal;
  QLineEdit* AOTCalAllEdit;  // "All AOT"
  QRadioButton* AOTCalLowButton;
  QRadioButton* AOTCalHighButton;

 private:
  TSheetContext& context_;
};

}  // namespace vyn
