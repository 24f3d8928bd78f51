/*
 * Binds the "DIO Check" controls by name and keeps them in step with the module over the session's
 * link. Each poll reads inputs, outputs, counts and rates afresh, while the pulse-output rows are
 * delegated to the shared TPulseSheets object. Session and pulse sheets are held by reference, so
 * both must outlive this object.
 */
#include "app/sheets/dio_check/DIOCheckSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/common/EventHandlers.h"
#include "app/common/ValueRows.h"
#include "app/session/ModuleSession.h"
#include "app/sheets/pulse/PulseSheets.h"
#include "app/widgets/CheckSheetDigitalIO.h"
#include "comms/VYN_Modbus.h"
#include "module/Encodings.h"

namespace vyn {
namespace names {
namespace {
// One row per output; the higher number comes first in each pair, and the numbering jumps from 19
// to 60 after the eighth row.
constexpr int DIOOutputNumbers[16][2] = {
    {5, 4},   {7, 6},   {9, 8},   {11, 10}, {13, 12}, {15, 14}, {17, 16}, {19, 18},
    {61, 60}, {63, 62}, {65, 64}, {67, 66}, {69, 68}, {71, 70}, {73, 72}, {75, 74},
};
// Must stay above DIOCheckDigitalIO, which uses it: objects in one source file are initialised in
// order of definition.
const RadioTable DIOOutputRadios = TableOf(DIOOutputNumbers);
}  // namespace

const DigitalIONames DIOCheckDigitalIO{
    {"Label", {{24, 31}, {124, 117}}},
    "DOUTEditCheckBox",
    "GroupBox4",
    DIOOutputRadios,
    "DOUTSendBut",
    {"StaticText", {{33, 40}, {}}},
    {"StaticText", {{41, 48}, {}}},
    "DIOCheckEditButton",
};
}  // namespace names

TDIOCheckSheet::TDIOCheckSheet(QWidget* sheet, ModuleSession& session, TPulseSheets& pulse)
    : DigitalIO(sheet, names::DIOCheckDigitalIO),
      DIOPulseInCountTexts(FindControls<QLabel>(sheet, names::DIOPulseInCountTexts)),
      DIOPulseInRateTexts(FindControls<QLabel>(sheet, names::DIOPulseInRateTexts)),
      session_(session),
      pulse_(pulse) {
  OnEvent(DigitalIO.EditBox, &QCheckBox::toggled, [this] { DOUTEditCheckBoxClick(); });
  OnEvent(DigitalIO.SendButton, &QPushButton::clicked, [this] { SendDIODigitalOutputs(); });
}

void TDIOCheckSheet::RefreshDIOCheckSheet() {
  ShowPulseOutTargetsAgain(DigitalIO, session_.DisplayHex);
}

void TDIOCheckSheet::PollDIOCheckSheet() {
  ModuleLink& link = session_.Link;
  const bool hex = session_.DisplayHex;

  ShowDigitalInputs(link, DigitalIO);
  ShowDigitalOutputsUnlessEditing(link, DigitalIO);

  // The read's result is not checked; starting from zeros keeps the displayed values defined if
  // nothing is filled in.
  uint16_t countWords[2 * PulseInputChannels] = {};
  ReadInputRegisters(link, RegPulseInputCounts, 2 * PulseInputChannels, countWords);
  int32_t counts[PulseInputChannels];
  for (int k = 0; k < PulseInputChannels; ++k) {
    // Each count spans two consecutive registers: k = 3 takes words 6 and 7.
    counts[k] = LongFromWords(countWords[2 * k], countWords[2 * k + 1]);
  }
  ShowLongValues(DIOPulseInCountTexts, counts, PulseInputChannels, hex);

  uint16_t rates[PulseInputChannels] = {};
  ReadInputRegisters(link, RegPulseInputRates, PulseInputChannels, rates);
  ShowWordValues(DIOPulseInRateTexts, rates, PulseInputChannels, hex);

  pulse_.ShowPulseOutCounts(DigitalIO.PulseOutCountTexts);
  pulse_.ShowPulseOutTargets(DigitalIO.PulseOutTargetTexts);
}

void TDIOCheckSheet::SendDIODigitalOutputs() { SendDigitalOutputs(session_.Link, DigitalIO); }

void TDIOCheckSheet::DOUTEditCheckBoxClick() { EnableDigitalOutputEditing(DigitalIO); }

}  // namespace vyn
