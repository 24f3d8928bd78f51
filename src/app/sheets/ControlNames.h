#pragma once

// The names of the main window's per-channel controls, index 0 = channel 1, as data.
// The sheet builders create the controls from these tables; the control arrays of the
// main window are filled from the same tables, so a name lives in one place only.

#include <QString>
#include <QStringList>

namespace vyn::names {

// A run of control numbers, both ends included; it counts down when last < first.
// No control is numbered 0, so {0, 0} marks an unused run.
struct NumberRun {
  int first = 0;
  int last = 0;
};

// Names formed from a prefix and up to two runs of numbers: "Edit" {1, 4} gives
// Edit1 .. Edit4; "Label" {24, 31}, {124, 117} gives Label24 .. Label31, Label124 .. Label117.
struct NameSeries {
  const char* prefix;
  NumberRun runs[2];
};

QStringList Expand(const NameSeries& series);

// A radio matrix: the numbers N of the buttons named RadioButtonN, row by row.
struct RadioTable {
  int rows;
  int columns;
  const int* numbers;  // rows * columns entries, row 0 first
  QString Name(int row, int column) const;
};

QString RadioButtonName(int number);
QString CheckBoxName(int number);

// ---- Built once at window creation
inline constexpr NameSeries StatusChannelLabels{"Label", {{170, 177}, {}}};
inline constexpr NameSeries PulseOutTimePickers{"DateTimePicker_DIO", {{1, 8}, {}}};

// ---- Digital I/O module
inline constexpr NameSeries DIOMaxRateEdits{"Edit", {{1, 4}, {}}};
inline constexpr NameSeries DIODiv10Boxes{"CheckBox_DIOPulseDiv10_", {{1, 4}, {}}};
inline constexpr NameSeries DIODigitalInputLabels{"Label", {{24, 31}, {124, 117}}};
inline constexpr NameSeries DIOPulseInCountTexts{"StaticText", {{1, 4}, {}}};
inline constexpr NameSeries DIOPulseInRateTexts{"StaticText", {{9, 12}, {}}};
inline constexpr NameSeries DIOPulseOutCountTexts{"StaticText", {{33, 40}, {}}};
inline constexpr NameSeries DIOPulseOutTargetTexts{"StaticText", {{41, 48}, {}}};
extern const RadioTable DIOOutputRadios;  // 16 x 2: ON, OFF
// Rows of the PASS/FAIL grid: digital inputs, digital outputs, pulsed outputs, pulsed
// out counts, pulse-input counts, pulse-input rates (16, 16, 8, 8, 4, 4 boxes).
inline constexpr NameSeries DIOPassBoxes[6] = {
    {"CheckBox", {{108, 101}, {126, 119}}}, {"CheckBox", {{91, 98}, {127, 134}}},
    {"CheckBox", {{82, 89}, {}}},           {"CheckBox", {{73, 80}, {}}},
    {"CheckBox", {{118, 115}, {}}},         {"CheckBox", {{114, 111}, {}}},
};
inline constexpr int DIOPassAllBoxes[6] = {100, 99, 90, 81, 109, 110};

// ---- Analog input module
extern const RadioTable AINSingleVoltRadios;  // 9 x 3, last row ALL
extern const RadioTable AINDiffVoltRadios;    // 5 x 3
extern const RadioTable AINSingleCurrRadios;  // 9 x 3
extern const RadioTable AINDiffCurrRadios;    // 5 x 3
inline constexpr NameSeries AINCalLiveRawTexts{"StaticText", {{17, 24}, {}}};
inline constexpr NameSeries AINCalRawLowEdits{"Edit", {{5, 12}, {}}};
inline constexpr NameSeries AINCalReadingLowEdits{"Edit", {{13, 20}, {}}};
inline constexpr NameSeries AINCalRawHighEdits{"Edit", {{21, 28}, {}}};
inline constexpr NameSeries AINCalReadingHighEdits{"Edit", {{29, 36}, {}}};
inline constexpr NameSeries AINCalSpanEdits{"Edit", {{37, 44}, {}}};
inline constexpr NameSeries AINCalOffsetEdits{"Edit", {{45, 52}, {}}};
inline constexpr NameSeries AINScaledTexts{"StaticText", {{25, 32}, {}}};
inline constexpr NameSeries AINDigitalInputLabels{"Label", {{92, 99}, {}}};
extern const RadioTable AINOutputRadios;  // 8 x 2
inline constexpr NameSeries AINPulseOutTargetTexts{"StaticText", {{73, 80}, {}}};
inline constexpr NameSeries AINPulseOutCountTexts{"StaticText", {{65, 72}, {}}};
inline constexpr NameSeries AINPassBoxes[4] = {
    {"CheckBox", {{1, 8}, {}}},
    {"CheckBox", {{18, 11}, {}}},
    {"CheckBox", {{27, 20}, {}}},
    {"CheckBox", {{36, 29}, {}}},
};
inline constexpr int AINPassAllBoxes[4] = {9, 10, 19, 28};

// ---- Analog output module
extern const RadioTable AOTVoltRadios;        // 9 x 3
extern const RadioTable AOTCurrRadios;        // 9 x 3
extern const RadioTable AOTSourceSinkRadios;  // 9 x 2: Source, Sink
inline constexpr NameSeries AOTCalLiveRawTexts{"StaticText", {{5, 8}, {13, 16}}};
inline constexpr NameSeries AOTCalRawLowEdits{"Edit", {{53, 60}, {}}};
inline constexpr NameSeries AOTCalReadingLowEdits{"Edit", {{61, 68}, {}}};
inline constexpr NameSeries AOTCalRawHighEdits{"Edit", {{69, 76}, {}}};
inline constexpr NameSeries AOTCalReadingHighEdits{"Edit", {{77, 84}, {}}};
inline constexpr NameSeries AOTCalSpanEdits{"Edit", {{85, 92}, {}}};
inline constexpr NameSeries AOTCalOffsetEdits{"Edit", {{93, 100}, {}}};
inline constexpr const char* AOTCalAllEdit = "Edit101";
inline constexpr NameSeries AOTScaledEdits{"Edit", {{116, 109}, {}}};
inline constexpr NameSeries AOTDigitalInputLabels{"Label", {{221, 228}, {}}};
extern const RadioTable AOTOutputRadios;  // 8 x 2
inline constexpr NameSeries AOTPulseOutTargetTexts{"StaticText", {{57, 64}, {}}};
inline constexpr NameSeries AOTPulseOutCountTexts{"StaticText", {{49, 56}, {}}};
inline constexpr NameSeries AOTPassBoxes[4] = {
    {"CheckBox", {{72, 65}, {}}},
    {"CheckBox", {{55, 62}, {}}},
    {"CheckBox", {{46, 53}, {}}},
    {"CheckBox", {{37, 44}, {}}},
};
inline constexpr int AOTPassAllBoxes[4] = {64, 63, 54, 45};

// ---- Calibration copy buttons (BitBtnN): low column, then high column, channel 1 first
inline constexpr NameSeries AINCalCopyLowButtons{"BitBtn", {{1, 8}, {}}};
inline constexpr NameSeries AINCalCopyHighButtons{"BitBtn", {{9, 16}, {}}};
inline constexpr NameSeries AOTCalCopyLowButtons{"BitBtn", {{17, 24}, {}}};
inline constexpr NameSeries AOTCalCopyHighButtons{"BitBtn", {{25, 32}, {}}};

// ---- Targets window
inline constexpr NameSeries PulseOutTargetEdits{"Edit", {{102, 108}, {117, 117}}};

}  // namespace vyn::names
