#pragma once
// "AIN Calibration" and "AOT Calibration": the two-point calculation grid, the span
// and offset per channel, and (AOT) the one value that drives all eight outputs. One
// design per sheet builds it and fills its controls.
#include <string>
#include <string_view>
#include <vector>

#include "app/common/ControlLookup.h"
#include "module/TwoPointCalibration.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vyn {

struct ModuleSession;
struct TStatusPanel;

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

// The messages of a failed "Save to module", step by step.
struct CalibrationSaveMessages {
  const char* spanWrite;
  const char* offsetWrite;
  const char* saveCommand;
};

// How a read of the working calibration into a sheet ended; the spans are read first.
enum class CalibrationRead { Done, SpanFailed, OffsetFailed };

class TCalibrationSheets {
 public:
  TCalibrationSheets(QWidget* ainCalSheet, QWidget* aotCalSheet, ModuleSession& session,
                     TStatusPanel& panel);

  // "AIN Calibration" in front or the display base changed: the grid, SPAN and OFFSET
  // entries again in the display base, and the convert button's state.
  void RefreshAINCalSheet();
  // "AOT Calibration" in front or the display base changed: the same, and "All AOT".
  void RefreshAOTCalSheet();
  void PollAINCalSheet();  // a tick: the live raw converter values
  void PollAOTCalSheet();  // a tick: the live raw output codes; "All AOT" to every output

  // "Calculate from grid": span and offset of each channel from its two points.
  void CalculateSpanOffset(CalibrationControls& sheet);
  // The module's working calibration into the span and offset entries, as at the
  // set-up of a connect: the spans, then the offsets. A row that could not be read
  // is emptied, the offsets are not read after a failed span read, and nothing is said.
  void ReadAINCalibration();
  void ReadAOTCalibration();
  // "Read from module": the same, and a failed read says so.
  void AINCalReadVYNButtonClick();
  void AOTCalReadVYNButtonClick();
  // The calculation grid to 0 ("Clear grid", and after a new hardware configuration).
  void ClearAINCalGrid();
  void ClearAOTCalGrid();
  // "Default values", by the status panel's hardware configuration.
  void SetDefaultAINCalibration();
  void SetDefaultAOTCalibration();
  // "Convert to $0000 - $FFFF".
  void ConvertAINCalibrationToFullScale();
  // "Save to module": the entries checked, written and stored.
  void SaveAINCalibration();
  void SaveAOTCalibration();
  // "Low" or "High": "All AOT" to the bottom or the top of the output range.
  void SetAOTCalOutputLevel();

  // AINCalLiveRawTexts, AINCalRawLowEdits, ... AINCalOffsetEdits.
  CalibrationControls AINCal;
  // AOTCalLiveRawTexts, AOTCalRawLowEdits, ... AOTCalOffsetEdits.
  CalibrationControls AOTCal;
  QLineEdit* AOTCalAllEdit;  // "All AOT"
  QRadioButton* AOTCalLowButton;
  QRadioButton* AOTCalHighButton;

 private:
  void WireSheet(CalibrationControls& sheet);
  CalibrationRead ReadCalibration(CalibrationControls& sheet);
  void ReadCalibrationAtConnect(CalibrationControls& sheet);
  void ClearCalGrid(CalibrationControls& sheet);
  void PollLiveRaw(CalibrationControls& sheet, uint16_t firstRegister);
  void ReshowEntries(CalibrationControls& sheet);
  void ShowCalibration(CalibrationControls& sheet, const std::vector<SpanOffset>& channels);
  void SetDefaultCalibration(CalibrationControls& sheet, SpanOffset (*defaults)(std::string_view));
  void SaveCalibration(CalibrationControls& sheet, const CalibrationSaveMessages& messages);

  ModuleSession& session_;
  TStatusPanel& panel_;
};

}  // namespace vyn
