#pragma once
// The six configuration sheets of the analog modules: the DIP-switch setting that the
// wiring needs with "Save configuration", and the "Scale" matrix of range buttons with
// "Read from module" and "Save scales to module". One design per sheet builds the
// sheet and fills its controls.
#include <cstdint>

#include "app/common/ControlLookup.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace vyn {

struct TSheetContext;
class TCalibrationSheets;

// Which captions a sheet's range rows carry.
enum class ConfigRows { InputChannels, InputPairs, OutputChannels };

struct ConfigSheetDesign {
  const char* dipBox;               // "DIP switches set?"
  const char* saveConfiguration;    // "Save configuration"
  bool saveConfigurationEnabled;    // the output sheets save without the DIP box ticked
  const char* pictures[2];          // one picture, or two side by side
  uint16_t switchWord;              // the DIP-switch setting pictured
  const char* scaleGroup;           // "Scale"
  const names::RadioTable& ranges;  // a row per channel or pair, then the ALL row
  bool currentRanges;               // mA ranges, else V ranges
  ConfigRows rows;
  const names::RadioTable* sourceSink;  // "Source", "Sink" (current outputs only)
  const char* readButton;               // "Read from module"
  const char* saveScalesButton;         // "Save scales to module"
};

namespace names {
extern const ConfigSheetDesign SingleVoltInputSheet;  // "Single-ended Voltage input"
extern const ConfigSheetDesign DiffVoltInputSheet;    // "Differential Voltage input"
extern const ConfigSheetDesign SingleCurrInputSheet;  // "Single-ended Current Input"
extern const ConfigSheetDesign DiffCurrInputSheet;    // "Differential Current Input"
extern const ConfigSheetDesign VoltOutputSheet;       // "Voltage Output"
extern const ConfigSheetDesign CurrOutputSheet;       // "Current Output"
}  // namespace names

void BuildSVinputSheet(QWidget* sheet);
void BuildDVinputSheet(QWidget* sheet);
void BuildSIinputSheet(QWidget* sheet);
void BuildDIinputSheet(QWidget* sheet);
void BuildVoutputSheet(QWidget* sheet);
void BuildIoutputSheet(QWidget* sheet);

// The controls of one configuration sheet.
struct ConfigSheetControls {
  ConfigSheetControls(const QWidget* sheet, const ConfigSheetDesign& design);

  const ConfigSheetDesign& Design;
  QCheckBox* DipTickBox;
  QPushButton* CfgSaveButton;
  QGroupBox* ScaleBox;
  RadioArray RangeRadios;       // [channel or pair, then ALL][range]
  RadioArray SourceSinkRadios;  // [channel, then ALL][0 source, 1 sink]; empty but on IOT
  QPushButton* ReadVYNButton;
  QPushButton* ScaleSaveButton;
};

// The six sheets, in page order.
struct ConfigSheetWidgets {
  QWidget* S_Vinput;
  QWidget* D_Vinput;
  QWidget* S_Iinput;
  QWidget* D_Iinput;
  QWidget* Voutput;
  QWidget* Ioutput;
};

class TConfigSheets {
 public:
  TConfigSheets(const ConfigSheetWidgets& sheets, TSheetContext& context,
                TCalibrationSheets& calibration);

  ConfigSheetControls S_Vinput;  // AINSingleVoltRadios
  ConfigSheetControls D_Vinput;  // AINDiffVoltRadios
  ConfigSheetControls S_Iinput;  // AINSingleCurrRadios
  ConfigSheetControls D_Iinput;  // AINDiffCurrRadios
  ConfigSheetControls Voutput;   // AOTVoltRadios
  ConfigSheetControls Ioutput;   // AOTCurrRadios, AOTSourceSinkRadios

 private:
  TSheetContext& context_;
  TCalibrationSheets& calibration_;
};

}  // namespace vyn
