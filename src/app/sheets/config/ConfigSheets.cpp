/*
 * Describes the six configuration sheets as data and connects their controls to shared routines.
 * Each design names a sheet's controls and gives the codes it writes; ConfigSheetControls looks
 * those controls up once, and the routines then work from the pair. The constructor finds all
 * controls first and wires the events afterwards. The input sheets and the output sheets form two
 * groups, and SheetsOfKind is where a module kind is turned into its group.
 */
#include "app/sheets/config/ConfigSheets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/EventHandlers.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/StatusPanel.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace vyn {
namespace names {
namespace {
// The place in the table, not the size of the number, ties a row to its channel: 38 to 40 stand in
// row 5 and 35 to 37 in row 6. Sorting the numbers would swap channels. The last row is the ALL
// row.
constexpr int SingleVoltNumbers[9][3] = {
    {21, 22, 23}, {20, 24, 25}, {26, 27, 28}, {29, 30, 31},    {32, 33, 34},
    {38, 39, 40}, {35, 36, 37}, {41, 42, 43}, {204, 205, 206},
};
// Rows 5 and 6 are out of numeric order here as well, and so is row 1; keep them as they stand.
constexpr int SingleCurrNumbers[9][3] = {
    {82, 83, 84},    {109, 110, 111}, {91, 92, 93},    {94, 95, 96},    {97, 98, 99},
    {103, 104, 105}, {100, 101, 102}, {106, 107, 108}, {210, 211, 212},
};
// A differential sheet has one row for two channels: four pair rows and the ALL row.
constexpr int DiffVoltNumbers[5][3] = {
    {76, 77, 78}, {79, 80, 81}, {85, 86, 87}, {88, 89, 90}, {207, 208, 209},
};
constexpr int DiffCurrNumbers[5][3] = {
    {112, 113, 114}, {115, 116, 117}, {118, 119, 120}, {121, 122, 123}, {213, 214, 215},
};
// As with the single-ended inputs, rows 1, 5 and 6 break the numeric order and must stay in place.
constexpr int OutputVoltNumbers[9][3] = {
    {124, 125, 126}, {145, 146, 147}, {127, 128, 129}, {130, 131, 132}, {133, 134, 135},
    {139, 140, 141}, {136, 137, 138}, {142, 143, 144}, {216, 217, 218},
};
constexpr int OutputCurrNumbers[9][3] = {
    {148, 149, 150}, {169, 170, 171}, {151, 152, 153}, {154, 155, 156}, {157, 158, 159},
    {163, 164, 165}, {160, 161, 162}, {166, 167, 168}, {219, 220, 221},
};
// Row for row this belongs to OutputCurrNumbers: IOTBuildScaleCodes reads the same row index from
// both to form one output's code.
constexpr int SourceSinkNumbers[9][2] = {
    {172, 173}, {174, 175}, {176, 177}, {178, 179}, {180, 181},
    {182, 183}, {184, 185}, {186, 187}, {222, 223},
};
// The tables stand above the designs that use them, because objects in one source file are
// initialised in the order of their definition.
const RadioTable AINSingleVoltRadios = TableOf(SingleVoltNumbers);
const RadioTable AINDiffVoltRadios = TableOf(DiffVoltNumbers);
const RadioTable AINSingleCurrRadios = TableOf(SingleCurrNumbers);
const RadioTable AINDiffCurrRadios = TableOf(DiffCurrNumbers);
const RadioTable AOTVoltRadios = TableOf(OutputVoltNumbers);
const RadioTable AOTCurrRadios = TableOf(OutputCurrNumbers);
const RadioTable AOTSourceSinkRadios = TableOf(SourceSinkNumbers);
}  // namespace

// With saveConfigurationEnabled false, the save button follows the DIP box through DipTickChanged,
// so a configuration can be saved only from the ticked sheet.
const ConfigSheetDesign SingleVoltInputSheet{
    .dipBox = "S_VINDipTickBox",
    .saveConfiguration = "S_VINCfgSaveButton",
    .saveConfigurationEnabled = false,
    .pictures = {"Image1", nullptr},
    .switchWord = SwitchVoltageInput,
    .scaleGroup = "VINScaleBox",
    .ranges = AINSingleVoltRadios,
    .currentRanges = false,
    .rows = ConfigRows::InputChannels,
    .sourceSink = nullptr,
    .readButton = "S_VIN_ReadVYNButton",
    .saveScalesButton = "S_VINScaleSaveButton",
    .moduleKind = KindAIN,
    .hardwareCode = HwVoltageSingleEnded,
    .scaleKind = ScaleKindVoltage,
    .readRule = ReadScalesRule::Voltage,
    .refreshPanelAfterSave = false,
};
// This sheet writes the same switch word as the single-ended voltage sheet; the hardware code is
// what tells the two apart when a module is read at connect.
const ConfigSheetDesign DiffVoltInputSheet{
    .dipBox = "D_VINDipTickBox",
    .saveConfiguration = "D_VINCfgSaveButton",
    .saveConfigurationEnabled = false,
    .pictures = {"Image2", nullptr},
    .switchWord = SwitchVoltageInput,
    .scaleGroup = "D_VINScaleBox",
    .ranges = AINDiffVoltRadios,
    .currentRanges = false,
    .rows = ConfigRows::InputPairs,
    .sourceSink = nullptr,
    .readButton = "D_VIN_ReadVYNButton",
    .saveScalesButton = "D_VINScaleSaveButton",
    .moduleKind = KindAIN,
    .hardwareCode = HwVoltageDifferential,
    .scaleKind = ScaleKindVoltage,
    .readRule = ReadScalesRule::Voltage,
    .refreshPanelAfterSave = true,
};
// Unlike the voltage inputs, the two current input sheets each have their own switch word, so
// copying one design for the other means changing both the switch word and the hardware code.
const ConfigSheetDesign SingleCurrInputSheet{
    .dipBox = "S_IINDipTickBox",
    .saveConfiguration = "S_IINCfgSaveButton",
    .saveConfigurationEnabled = false,
    .pictures = {"Image3", nullptr},
    .switchWord = SwitchSingleEndedCurrentInput,
    .scaleGroup = "IINScaleBox",
    .ranges = AINSingleCurrRadios,
    .currentRanges = true,
    .rows = ConfigRows::InputChannels,
    .sourceSink = nullptr,
    .readButton = "S_IIN_ReadVYNButton",
    .saveScalesButton = "S_IINScaleSaveButton",
    .moduleKind = KindAIN,
    .hardwareCode = HwCurrentSingleEnded,
    .scaleKind = ScaleKindCurrentSink,
    .readRule = ReadScalesRule::CurrentInput,
    .refreshPanelAfterSave = true,
};
// InputPairs makes RowCodes take every second channel and SaveScales write each row's code twice.
const ConfigSheetDesign DiffCurrInputSheet{
    .dipBox = "D_IINDipTickBox",
    .saveConfiguration = "D_IINCfgSaveButton",
    .saveConfigurationEnabled = false,
    .pictures = {"Image4", nullptr},
    .switchWord = SwitchDifferentialCurrentInput,
    .scaleGroup = "D_IINScaleBox",
    .ranges = AINDiffCurrRadios,
    .currentRanges = true,
    .rows = ConfigRows::InputPairs,
    .sourceSink = nullptr,
    .readButton = "D_IIN_ReadVYNButton",
    .saveScalesButton = "D_IINScaleSaveButton",
    .moduleKind = KindAIN,
    .hardwareCode = HwCurrentDifferential,
    .scaleKind = ScaleKindCurrentSink,
    .readRule = ReadScalesRule::CurrentInput,
    .refreshPanelAfterSave = true,
};
// The hardware code is the same as on the single-ended voltage input sheet, so a code identifies a
// sheet only together with the module kind. That is why lookups go through SheetsOfKind first.
const ConfigSheetDesign VoltOutputSheet{
    .dipBox = "VOTDipTickBox",
    .saveConfiguration = "VOTCfgSaveButton",
    .saveConfigurationEnabled = true,
    .pictures = {"Image5", "Image7"},
    .switchWord = SwitchVoltageOutput,
    .scaleGroup = "VOTScaleBox",
    .ranges = AOTVoltRadios,
    .currentRanges = false,
    .rows = ConfigRows::OutputChannels,
    .sourceSink = nullptr,
    .readButton = "VOT_ReadVYNButton",
    .saveScalesButton = "VOTScaleSaveButton",
    .moduleKind = KindAOT,
    .hardwareCode = HwVoltageSingleEnded,
    .scaleKind = ScaleKindVoltage,
    .readRule = ReadScalesRule::Voltage,
    .refreshPanelAfterSave = false,
};
// This is the one design with a sourceSink table. Its presence sends SaveScales through
// IOTBuildScaleCodes, which takes the kind of each output from its own row instead of from
// scaleKind.
const ConfigSheetDesign CurrOutputSheet{
    .dipBox = "IOTDipTickBox",
    .saveConfiguration = "IOTCfgSaveButton",
    .saveConfigurationEnabled = true,
    .pictures = {"Image6", "Image8"},
    .switchWord = SwitchCurrentOutput,
    .scaleGroup = "IOTScaleBox",
    .ranges = AOTCurrRadios,
    .currentRanges = true,
    .rows = ConfigRows::OutputChannels,
    .sourceSink = &AOTSourceSinkRadios,
    .readButton = "IOT_ReadVYNButton",
    .saveScalesButton = "IOTScaleSaveButton",
    .moduleKind = KindAOT,
    .hardwareCode = HwCurrentSingleEnded,
    .scaleKind = ScaleKindCurrentSource,  // or sink, by the row's Source and Sink buttons
    .readRule = ReadScalesRule::CurrentOutput,
    .refreshPanelAfterSave = false,
};
}  // namespace names

// A design without a sourceSink table leaves SourceSinkRadios empty, and the routines test for
// that emptiness before they touch the last row; back() on an empty array would be undefined.
ConfigSheetControls::ConfigSheetControls(const QWidget* sheet, const ConfigSheetDesign& design)
    : Design(design),
      DipTickBox(FindControl<QCheckBox>(sheet, design.dipBox)),
      CfgSaveButton(FindControl<QPushButton>(sheet, design.saveConfiguration)),
      ScaleBox(FindControl<QGroupBox>(sheet, design.scaleGroup)),
      RangeRadios(FindRadios(sheet, design.ranges)),
      SourceSinkRadios(design.sourceSink ? FindRadios(sheet, *design.sourceSink) : RadioArray{}),
      ReadVYNButton(FindControl<QPushButton>(sheet, design.readButton)),
      ScaleSaveButton(FindControl<QPushButton>(sheet, design.saveScalesButton)) {}

// Reduces one code per channel to one per row. For pairs it takes channels 0, 2, 4 and 6 and
// ignores the second channel of each pair. A list that is too short makes at() throw instead of
// reading past its end.
std::vector<uint16_t> ConfigSheetControls::RowCodes(const TWordArrayDynamic& channelCodes) const {
  std::vector<uint16_t> codes;
  const int step = Pairs() ? 2 : 1;
  for (int channel = 0; channel < AnalogChannels; channel += step)
    codes.push_back(channelCodes.at(channel));
  return codes;
}

// The event handlers keep this object's address and references to its sheet members, so it must
// stay at one place in memory for as long as the widgets can send events.
TConfigSheets::TConfigSheets(const ConfigSheetWidgets& sheets, ModuleSession& session,
                             TStatusPanel& panel, ModuleSettings& settings,
                             TCalibrationSheets& calibration)
    : S_Vinput(sheets.S_Vinput, names::SingleVoltInputSheet),
      D_Vinput(sheets.D_Vinput, names::DiffVoltInputSheet),
      S_Iinput(sheets.S_Iinput, names::SingleCurrInputSheet),
      D_Iinput(sheets.D_Iinput, names::DiffCurrInputSheet),
      Voutput(sheets.Voutput, names::VoltOutputSheet),
      Ioutput(sheets.Ioutput, names::CurrOutputSheet),
      session_(session),
      panel_(panel),
      settings_(settings),
      calibration_(calibration) {
  for (int kind : {KindAIN, KindAOT}) {
    for (ConfigSheetControls* sheet : SheetsOfKind(kind)) WireSheet(*sheet);
  }
  // Only the current output sheet has this second ALL row, so it is wired here and not in
  // WireSheet.
  for (QRadioButton* all : Ioutput.SourceSinkRadios.back()) {
    OnEvent(all, &QRadioButton::toggled, [this, all] {
      if (all->isChecked()) IOTSelectSourceSinkForAll(all);
    });
  }
}

// Each sheet's events go to its routines: the DIP box on every change of its state,
// an ALL button when it becomes checked.
void TConfigSheets::WireSheet(ConfigSheetControls& sheet) {
  // The toggled signal also comes when code changes the box, which is how unticking the other
  // sheets disables their controls; clicked would miss that.
  OnEvent(sheet.DipTickBox, &QCheckBox::toggled, [this, &sheet] { DipTickChanged(sheet); });
  OnEvent(sheet.CfgSaveButton, &QPushButton::clicked, [this, &sheet] { SaveConfiguration(sheet); });
  OnEvent(sheet.ReadVYNButton, &QPushButton::clicked, [this, &sheet] { ReadScales(sheet); });
  OnEvent(sheet.ScaleSaveButton, &QPushButton::clicked, [this, &sheet] { SaveScales(sheet); });
  for (QRadioButton* all : sheet.RangeRadios.back()) {
    OnEvent(all, &QRadioButton::toggled, [this, &sheet, all] {
      // Choosing another button in a row sends toggled twice, once from the button that loses its
      // check. The test lets only the newly checked one act.
      if (all->isChecked()) SelectRangeForAll(sheet, all);
    });
  }
}

// Any kind other than KindAOT gets the input sheets, the same split that ReadAnalogConfiguration
// makes for the calibration. The pointers lead to members of this object and are valid only while
// it lives.
std::vector<ConfigSheetControls*> TConfigSheets::SheetsOfKind(int kind) {
  if (kind == KindAOT) return {&Voutput, &Ioutput};
  return {&S_Vinput, &D_Vinput, &S_Iinput, &D_Iinput};
}

}  // namespace vyn
