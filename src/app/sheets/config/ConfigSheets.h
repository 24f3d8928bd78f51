#pragma once
// The six configuration sheets of the analog modules: the DIP-switch setting that the
// wiring needs with "Save configuration", and the "Scale" matrix of range buttons with
// "Read from module" and "Save scales to module". One design per sheet builds the
// sheet, fills its controls and says what it writes and accepts.
#include <cstdint>
#include <vector>

#include "app/common/ControlLookup.h"
#include "comms/VYN_Modbus.h"
#include "module/ScaleSelection.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vyn {

struct ModuleSession;
struct TStatusPanel;
struct ModuleSettings;
class TCalibrationSheets;

inline constexpr char ScalesUnreadMessage[] =
    "Scales not read from 708K. Set every channel, or click Read from module first. "
    "Nothing written to 708K";

// Which captions a sheet's range rows carry.
enum class ConfigRows { InputChannels, InputPairs, OutputChannels };

struct ConfigSheetDesign {
  const char* dipBox;               // "DIP switches set?"
  const char* saveConfiguration;    // "Save configuration"
  bool saveConfigurationEnabled;    // the output sheets save without the DIP box ticked
  const char* pictures[2];          // one picture, or two side by side
  uint16_t switchWord;              // the DIP-switch setting pictured, from register 141
  const char* scaleGroup;           // "Scale"
  const names::RadioTable& ranges;  // a row per channel or pair, then the ALL row
  bool currentRanges;               // mA ranges, else V ranges
  ConfigRows rows;
  const names::RadioTable* sourceSink;  // "Source", "Sink" (current outputs only)
  const char* readButton;               // "Read from module"
  const char* saveScalesButton;         // "Save scales to module"

  int moduleKind;              // KindAIN (one switch word) or KindAOT (two)
  uint16_t hardwareCode;       // written to all eight channels by "Save configuration"
  uint8_t scaleKind;           // high byte of the codes written (the current output: by row)
  ReadScalesRule readRule;     // which codes "Read from module" takes
  bool refreshPanelAfterSave;  // a good "Save configuration" refreshes the panel with
                               // the type check, else without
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

  bool Pairs() const { return Design.rows == ConfigRows::InputPairs; }
  int ChannelRows() const { return static_cast<int>(RangeRadios.size()) - 1; }  // without ALL
  // The codes of the rows from the eight channel codes: channels 1, 3, 5, 7 for pairs.
  std::vector<uint16_t> RowCodes(const TWordArrayDynamic& channelCodes) const;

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
  TConfigSheets(const ConfigSheetWidgets& sheets, ModuleSession& session, TStatusPanel& panel,
                ModuleSettings& settings, TCalibrationSheets& calibration);

  ConfigSheetControls S_Vinput;  // AINSingleVoltRadios
  ConfigSheetControls D_Vinput;  // AINDiffVoltRadios
  ConfigSheetControls S_Iinput;  // AINSingleCurrRadios
  ConfigSheetControls D_Iinput;  // AINDiffCurrRadios
  ConfigSheetControls Voutput;   // AOTVoltRadios
  ConfigSheetControls Ioutput;   // AOTCurrRadios, AOTSourceSinkRadios

  // At connect of an analog module (ModuleTypeAIN or ModuleTypeAOT): hardware codes,
  // common configuration, scale codes and calibration read; then the range buttons of
  // the sheet that matches the common configuration. No type check, no message.
  void ReadAnalogConfiguration(uint16_t moduleType);
  // Unticks the DIP boxes of the input (output) sheets other than `box`; nullptr
  // unticks all. Each untick closes its sheet through the box's own change event.
  void UncheckOtherAINDipTickBoxes(const QCheckBox* box);
  void UncheckOtherAOTDipTickBoxes(const QCheckBox* box);
  // The same for the sheets of a module kind (KindAIN or KindAOT).
  void UncheckOtherDipTickBoxes(int kind, const QCheckBox* box);

  // With the busy cursor, after the loud type check: the switch words from 141, the
  // hardware codes 133..140, then the save command 193. The first failure says so.
  bool WriteHardwareConfig(const TWordArrayDynamic& switchWords,
                           const TWordArrayDynamic& hardwareWords);
  // The same frame for the scale codes 101..108 and the save command 191.
  bool WriteScales(const TWordArrayDynamic& scaleWords);

  // The sheet routines, the same on every sheet but for its design.
  void DipTickChanged(ConfigSheetControls& sheet);     // opens or closes the sheet
  void SaveConfiguration(ConfigSheetControls& sheet);  // "Save configuration"
  void ReadScales(ConfigSheetControls& sheet);         // "Read from module"
  // "Save scales to module"; refused, with nothing sent, when a row is empty while the
  // last read of the scales failed.
  void SaveScales(ConfigSheetControls& sheet);
  // An ALL button checked: its column in every channel row. Sends nothing.
  void SelectRangeForAll(ConfigSheetControls& sheet, const QRadioButton* sender);
  void IOTSelectSourceSinkForAll(const QRadioButton* sender);
  // The current output sheet's codes from its rows; a row with neither Source nor Sink
  // checked gets Source.
  void IOTBuildScaleCodes(TWordArrayDynamic& codes);

 private:
  std::vector<ConfigSheetControls*> SheetsOfKind(int kind);
  void WireSheet(ConfigSheetControls& sheet);
  // Checks the rows' buttons from the eight channel codes (and Source or Sink).
  void ShowScaleCodes(ConfigSheetControls& sheet, const TWordArrayDynamic& codes);

  ModuleSession& session_;
  TStatusPanel& panel_;
  ModuleSettings& settings_;
  TCalibrationSheets& calibration_;
};

}  // namespace vyn
