/*
 * Runs the two analog check sheets: finds their controls by name, ties the buttons to handlers and
 * moves values between the module and the screen. Each poll refreshes the digital part over the
 * session's link, then either shows the scaled inputs or writes the scaled outputs from their
 * edits, and leaves the pulse counts and targets to the pulse object. The refresh methods redraw
 * in the display base without using the link. The copy button only fills edits, which a later poll
 * sends.
 */
#include "app/sheets/analog_check/AnalogCheckSheets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/EventHandlers.h"
#include "app/common/ValueRows.h"
#include "app/session/ModuleSession.h"
#include "app/sheets/pulse/PulseSheets.h"
#include "app/widgets/CheckSheetDigitalIO.h"
#include "app/widgets/SheetWidgets.h"
#include "comms/VYN_Modbus.h"

namespace vyn {
namespace names {
namespace {
// One row per output, the higher button number first: output 3 is RadioButton49 and RadioButton48.
// Each column steps by two, so a NameSeries run, which steps by one, cannot express it.
constexpr int AINOutputNumbers[8][2] = {
    {45, 44}, {47, 46}, {49, 48}, {51, 50}, {53, 52}, {55, 54}, {57, 56}, {59, 58},
};
constexpr int AOTOutputNumbers[8][2] = {
    {189, 188}, {191, 190}, {193, 192}, {195, 194}, {197, 196}, {199, 198}, {201, 200}, {203, 202},
};
// A RadioTable points at its numbers and does not hold them, so the arrays above must keep static
// storage.
const RadioTable AINOutputRadios = TableOf(AINOutputNumbers);
const RadioTable AOTOutputRadios = TableOf(AOTOutputNumbers);
}  // namespace

// Filled by position. The two StaticText series have the same type, so swapping them would still
// compile but would put counts in the target texts. The sheet builder uses this same set, so
// created and looked-up names stay equal.
const DigitalIONames AINCheckDigitalIO{
    {"Label", {{92, 99}, {}}},
    "AINCheck_DOUTEditCheckBox",
    "GroupBox12",
    AINOutputRadios,
    "Button3",
    {"StaticText", {{65, 72}, {}}},
    {"StaticText", {{73, 80}, {}}},
    "AINCheckEditButton",
};
const DigitalIONames AOTCheckDigitalIO{
    {"Label", {{221, 228}, {}}},
    "AOTCheck_DOUTEditCheckBox",
    "GroupBox21",
    AOTOutputRadios,
    "Button4",
    {"StaticText", {{49, 56}, {}}},
    {"StaticText", {{57, 64}, {}}},
    "AOTCheckEditButton",
};
}  // namespace names

// The controls are looked up here, so both sheets must be built first. The handlers capture this,
// and the session and pulse object are held by reference: this object must stay in place, and
// those two alive, while events can arrive.
TAnalogCheckSheets::TAnalogCheckSheets(QWidget* ainCheckSheet, QWidget* aotCheckSheet,
                                       ModuleSession& session, TPulseSheets& pulse)
    : AINDigitalIO(ainCheckSheet, names::AINCheckDigitalIO),
      AINScaledTexts(FindControls<QLabel>(ainCheckSheet, names::AINScaledTexts)),
      AOTDigitalIO(aotCheckSheet, names::AOTCheckDigitalIO),
      AOTScaledEdits(FindControls<QLineEdit>(aotCheckSheet, names::AOTScaledEdits)),
      AOTCheckCopyButton(FindControl<QPushButton>(aotCheckSheet, "AOTCheckCopyButton")),
      AOTCheckCopyFrom(FindControl<QLineEdit>(aotCheckSheet, "AOTCheckCopyFrom")),
      session_(session),
      pulse_(pulse) {
  OnEvent(AINDigitalIO.EditBox, &QCheckBox::toggled, [this] { AINCheck_DOUTEditCheckBoxClick(); });
  OnEvent(AOTDigitalIO.EditBox, &QCheckBox::toggled, [this] { AOTCheck_DOUTEditCheckBoxClick(); });
  OnEvent(AINDigitalIO.SendButton, &QPushButton::clicked, [this] { Button3Click(); });
  OnEvent(AOTDigitalIO.SendButton, &QPushButton::clicked, [this] { Button4Click(); });
  OnEvent(AOTCheckCopyButton, &QPushButton::clicked, [this] { AOTCheckCopyButtonClick(); });
}

// While the box is ticked, polls leave the output buttons alone, so a selection survives until it
// is sent.
void TAnalogCheckSheets::AINCheck_DOUTEditCheckBoxClick() {
  EnableDigitalOutputEditing(AINDigitalIO);
}
void TAnalogCheckSheets::AOTCheck_DOUTEditCheckBoxClick() {
  EnableDigitalOutputEditing(AOTDigitalIO);
}
void TAnalogCheckSheets::Button3Click() { SendAINDigitalOutputs(); }
void TAnalogCheckSheets::Button4Click() { SendAOTDigitalOutputs(); }
void TAnalogCheckSheets::AOTCheckCopyButtonClick() { CopyAOTScaledValueToAll(); }

void TAnalogCheckSheets::PollAINCheckSheet() {
  ModuleLink& link = session_.Link;
  ShowDigitalInputs(link, AINDigitalIO);
  ShowDigitalOutputsUnlessEditing(link, AINDigitalIO);
  // Zeroed so that a read which stores nothing shows zeros, not stray memory.
  uint16_t scaled[AnalogChannels] = {};
  ReadInputRegisters(link, RegScaledInputs, AnalogChannels, scaled);
  ShowWordValues(AINScaledTexts, scaled, AnalogChannels, session_.DisplayHex);
  pulse_.ShowPulseOutCounts(AINDigitalIO.PulseOutCountTexts);
  pulse_.ShowPulseOutTargets(AINDigitalIO.PulseOutTargetTexts);
}

// The outputs follow the edits on every tick, changed or not; an empty or unreadable
// edit drives its output to 0, and a value takes its low 16 bits.
void TAnalogCheckSheets::PollAOTCheckSheet() {
  ModuleLink& link = session_.Link;
  ShowDigitalInputs(link, AOTDigitalIO);
  ShowDigitalOutputsUnlessEditing(link, AOTDigitalIO);
  int32_t values[AnalogChannels] = {};
  ParseIntegerValues(AOTScaledEdits, values, AnalogChannels);
  TWordArrayDynamic outputs(AnalogChannels);
  // The cast wraps modulo 65536: -1 is sent as 65535 and 70000 as 4464.
  for (int i = 0; i < AnalogChannels; ++i) outputs[i] = static_cast<uint16_t>(values[i]);
  WriteRegisters(link, RegScaledOutputs, AnalogChannels, outputs);
  pulse_.ShowPulseOutCounts(AOTDigitalIO.PulseOutCountTexts);
  pulse_.ShowPulseOutTargets(AOTDigitalIO.PulseOutTargetTexts);
}

// The scaled inputs are not redrawn here; they take the new base at the next poll.
void TAnalogCheckSheets::RefreshAINCheckSheet() {
  ShowPulseOutTargetsAgain(AINDigitalIO, session_.DisplayHex);
}

void TAnalogCheckSheets::RefreshAOTCheckSheet() {
  const bool hex = session_.DisplayHex;
  int32_t values[AnalogChannels] = {};
  // Each text goes through a number, so an edit that cannot be read comes back as 0 and loses its
  // text.
  ParseIntegerValues(AOTScaledEdits, values, AnalogChannels);
  ShowIntegerValues(AOTScaledEdits, values, AnalogChannels, hex);
  ShowPulseOutTargetsAgain(AOTDigitalIO, hex);
}

void TAnalogCheckSheets::SendAINDigitalOutputs() {
  SendDigitalOutputs(session_.Link, AINDigitalIO);
}

void TAnalogCheckSheets::SendAOTDigitalOutputs() {
  SendDigitalOutputs(session_.Link, AOTDigitalIO);
}

// Copies the text unparsed, so an unreadable source makes the next poll drive all eight outputs to
// 0.
void TAnalogCheckSheets::CopyAOTScaledValueToAll() {
  for (QLineEdit* edit : AOTScaledEdits) edit->setText(AOTCheckCopyFrom->text());
}

}  // namespace vyn
