#include "app/sheets/config/ConfigSheets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "app/session/SheetContext.h"
#include "module/RegisterMap.h"

namespace vyn {
namespace names {
namespace {
constexpr int SingleVoltNumbers[9][3] = {
    {21, 22, 23}, {20, 24, 25}, {26, 27, 28}, {29, 30, 31},    {32, 33, 34},
    {38, 39, 40}, {35, 36, 37}, {41, 42, 43}, {204, 205, 206},
};
constexpr int SingleCurrNumbers[9][3] = {
    {82, 83, 84},    {109, 110, 111}, {91, 92, 93},    {94, 95, 96},    {97, 98, 99},
    {103, 104, 105}, {100, 101, 102}, {106, 107, 108}, {210, 211, 212},
};
constexpr int DiffVoltNumbers[5][3] = {
    {76, 77, 78}, {79, 80, 81}, {85, 86, 87}, {88, 89, 90}, {207, 208, 209},
};
constexpr int DiffCurrNumbers[5][3] = {
    {112, 113, 114}, {115, 116, 117}, {118, 119, 120}, {121, 122, 123}, {213, 214, 215},
};
constexpr int OutputVoltNumbers[9][3] = {
    {124, 125, 126}, {145, 146, 147}, {127, 128, 129}, {130, 131, 132}, {133, 134, 135},
    {139, 140, 141}, {136, 137, 138}, {142, 143, 144}, {216, 217, 218},
};
constexpr int OutputCurrNumbers[9][3] = {
    {148, 149, 150}, {169, 170, 171}, {151, 152, 153}, {154, 155, 156}, {157, 158, 159},
    {163, 164, 165}, {160, 161, 162}, {166, 167, 168}, {219, 220, 221},
};
constexpr int SourceSinkNumbers[9][2] = {
    {172, 173}, {174, 175}, {176, 177}, {178, 179}, {180, 181},
    {182, 183}, {184, 185}, {186, 187}, {222, 223},
};
const RadioTable AINSingleVoltRadios = TableOf(SingleVoltNumbers);
const RadioTable AINDiffVoltRadios = TableOf(DiffVoltNumbers);
const RadioTable AINSingleCurrRadios = TableOf(SingleCurrNumbers);
const RadioTable AINDiffCurrRadios = TableOf(DiffCurrNumbers);
const RadioTable AOTVoltRadios = TableOf(OutputVoltNumbers);
const RadioTable AOTCurrRadios = TableOf(OutputCurrNumbers);
const RadioTable AOTSourceSinkRadios = TableOf(SourceSinkNumbers);
}  // namespace

const ConfigSheetDesign SingleVoltInputSheet{"S_VINDipTickBox",
                                             "S_VINCfgSaveButton",
                                             false,
                                             {"Image1", nullptr},
                                             SwitchVoltageInput,
                                             "VINScaleBox",
                                             AINSingleVoltRadios,
                                             false,
                                             ConfigRows::InputChannels,
                                             nullptr,
                                             "S_VIN_ReadVYNButton",
                                             "S_VINScaleSaveButton"};
const ConfigSheetDesign DiffVoltInputSheet{
    "D_VINDipTickBox",     "D_VINCfgSaveButton",  false, {"Image2", nullptr},    SwitchVoltageInput,
    "D_VINScaleBox",       AINDiffVoltRadios,     false, ConfigRows::InputPairs, nullptr,
    "D_VIN_ReadVYNButton", "D_VINScaleSaveButton"};
const ConfigSheetDesign SingleCurrInputSheet{"S_IINDipTickBox",
                                             "S_IINCfgSaveButton",
                                             false,
                                             {"Image3", nullptr},
                                             SwitchSingleEndedCurrentInput,
                                             "IINScaleBox",
                                             AINSingleCurrRadios,
                                             true,
                                             ConfigRows::InputChannels,
                                             nullptr,
                                             "S_IIN_ReadVYNButton",
                                             "S_IINScaleSaveButton"};
const ConfigSheetDesign DiffCurrInputSheet{"D_IINDipTickBox",
                                           "D_IINCfgSaveButton",
                                           false,
                                           {"Image4", nullptr},
                                           SwitchDifferentialCurrentInput,
                                           "D_IINScaleBox",
                                           AINDiffCurrRadios,
                                           true,
                                           ConfigRows::InputPairs,
                                           nullptr,
                                           "D_IIN_ReadVYNButton",
                                           "D_IINScaleSaveButton"};
const ConfigSheetDesign VoltOutputSheet{"VOTDipTickBox",
                                        "VOTCfgSaveButton",
                                        true,
                                        {"Image5", "Image7"},
                                        SwitchVoltageOutput,
                                        "VOTScaleBox",
                                        AOTVoltRadios,
                                        false,
                                        ConfigRows::OutputChannels,
                                        nullptr,
                                        "VOT_ReadVYNButton",
                                        "VOTScaleSaveButton"};
const ConfigSheetDesign CurrOutputSheet{"IOTDipTickBox",
                                        "IOTCfgSaveButton",
                                        true,
                                        {"Image6", "Image8"},
                                        SwitchCurrentOutput,
                                        "IOTScaleBox",
                                        AOTCurrRadios,
                                        true,
                                        ConfigRows::OutputChannels,
                                        &AOTSourceSinkRadios,
                                        "IOT_ReadVYNButton",
                                        "IOTScaleSaveButton"};
}  // namespace names

ConfigSheetControls::ConfigSheetControls(const QWidget* sheet, const ConfigSheetDesign& design)
    : Design(design),
      DipTickBox(FindControl<QCheckBox>(sheet, design.dipBox)),
      CfgSaveButton(FindControl<QPushButton>(sheet, design.saveConfiguration)),
      ScaleBox(FindControl<QGroupBox>(sheet, design.scaleGroup)),
      RangeRadios(FindRadios(sheet, design.ranges)),
      SourceSinkRadios(design.sourceSink ? FindRadios(sheet, *design.sourceSink) : RadioArray{}),
      ReadVYNButton(FindControl<QPushButton>(sheet, design.readButton)),
      ScaleSaveButton(FindControl<QPushButton>(sheet, design.saveScalesButton)) {}

TConfigSheets::TConfigSheets(const ConfigSheetWidgets& sheets, TSheetContext& context,
                             TCalibrationSheets& calibration)
    : S_Vinput(sheets.S_Vinput, names::SingleVoltInputSheet),
      D_Vinput(sheets.D_Vinput, names::DiffVoltInputSheet),
      S_Iinput(sheets.S_Iinput, names::SingleCurrInputSheet),
      D_Iinput(sheets.D_Iinput, names::DiffCurrInputSheet),
      Voutput(sheets.Voutput, names::VoltOutputSheet),
      Ioutput(sheets.Ioutput, names::CurrOutputSheet),
      context_(context),
      calibration_(calibration) {}

}  // namespace vyn
