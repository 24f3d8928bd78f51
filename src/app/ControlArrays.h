#pragma once
// The main window's per-channel controls, reached through arrays in which index 0
// is channel 1 and the last row of a range matrix is its "ALL" row. The arrays
// refer to controls the window owns; they own nothing.
#include <vector>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vyn {

using RadioArray = std::vector<std::vector<QRadioButton*>>;  // [row][column]
using LabelArray = std::vector<QLabel*>;                     // labels and value boxes
using EditArray = std::vector<QLineEdit*>;
using CheckBoxArray = std::vector<QCheckBox*>;
using CheckBoxGrid = std::vector<std::vector<QCheckBox*>>;  // [result kind][channel]

struct ControlArrays {
  // Built once, when the window is created.
  LabelArray StatusChannelLabels;
  std::vector<QDateTimeEdit*> PulseOutTimePickers;

  // Digital I/O module.
  EditArray DIOMaxRateEdits;
  CheckBoxArray DIODiv10Boxes;
  RadioArray DIOOutputRadios;
  LabelArray DIODigitalInputLabels;
  LabelArray DIOPulseInCountTexts;
  LabelArray DIOPulseInRateTexts;
  LabelArray DIOPulseOutCountTexts;
  LabelArray DIOPulseOutTargetTexts;
  CheckBoxGrid DIOPassBoxes;
  CheckBoxArray DIOPassAllBoxes;

  // Analog input module.
  RadioArray AINSingleVoltRadios;
  RadioArray AINDiffVoltRadios;
  RadioArray AINSingleCurrRadios;
  RadioArray AINDiffCurrRadios;
  LabelArray AINCalLiveRawTexts;
  EditArray AINCalRawLowEdits;
  EditArray AINCalReadingLowEdits;
  EditArray AINCalRawHighEdits;
  EditArray AINCalReadingHighEdits;
  EditArray AINCalSpanEdits;
  EditArray AINCalOffsetEdits;
  LabelArray AINScaledTexts;
  LabelArray AINDigitalInputLabels;
  RadioArray AINOutputRadios;
  LabelArray AINPulseOutTargetTexts;
  LabelArray AINPulseOutCountTexts;
  CheckBoxGrid AINPassBoxes;
  CheckBoxArray AINPassAllBoxes;

  // Analog output module.
  RadioArray AOTVoltRadios;
  RadioArray AOTCurrRadios;
  RadioArray AOTSourceSinkRadios;
  LabelArray AOTCalLiveRawTexts;
  EditArray AOTCalRawLowEdits;
  EditArray AOTCalReadingLowEdits;
  EditArray AOTCalRawHighEdits;
  EditArray AOTCalReadingHighEdits;
  EditArray AOTCalSpanEdits;
  EditArray AOTCalOffsetEdits;
  QLineEdit* AOTCalAllEdit = nullptr;
  EditArray AOTScaledEdits;
  LabelArray AOTDigitalInputLabels;
  RadioArray AOTOutputRadios;
  LabelArray AOTPulseOutTargetTexts;
  LabelArray AOTPulseOutCountTexts;
  CheckBoxGrid AOTPassBoxes;
  CheckBoxArray AOTPassAllBoxes;

  // Fill the arrays from the controls under `window`. Filling again gives the same
  // content. A control that is missing is a fault of the window: std::logic_error.
  void BuildStatusLabels(const QWidget* window);
  void BuildPulseOutTimes(const QWidget* window);
  void BuildDIO(const QWidget* window);
  void BuildAIN(const QWidget* window);
  void BuildAOT(const QWidget* window);
};

}  // namespace vyn
