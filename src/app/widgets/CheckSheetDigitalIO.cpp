/*
 * Carries digital states between the module and a check sheet's controls, and rewrites the
 * pulse-output targets in another base without module traffic. Transfers are sized by the sheet's
 * own rows and pass through a flag buffer that starts all false.
 */
#include "app/widgets/CheckSheetDigitalIO.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "app/common/UnitVYN_General.h"
#include "app/common/ValueRows.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"
#include "module/RegisterMap.h"

namespace vyn {
namespace {

constexpr int OnColumn = 0;
constexpr int OffColumn = 1;
using Flags = std::array<bool, DioDigitalChannels>;  // room for the largest sheet, all off

// Caps the row count at the size of Flags, so neither a transfer nor a loop runs past the buffer.
uint16_t Count(size_t rows) {
  return static_cast<uint16_t>(std::min<size_t>(rows, DioDigitalChannels));
}

}  // namespace

void ShowDigitalInputs(ModuleLink& link, const DigitalIOControls& io) {
  Flags on{};
  const uint16_t count = Count(io.DigitalInputLabels.size());
  ReadDiscreteInputs(link, RegDigitalInputs, count, on.data());
  for (uint16_t i = 0; i < count; ++i) io.DigitalInputLabels[i]->setEnabled(on[i]);
}

void ShowDigitalOutputsUnlessEditing(ModuleLink& link, const DigitalIOControls& io) {
  // Returning before the read keeps a refresh from overwriting choices not yet sent.
  if (io.EditBox->isChecked()) return;
  Flags on{};
  const uint16_t count = Count(io.OutputRadios.size());
  ReadCoils(link, RegDigitalOutputs, count, on.data());
  for (uint16_t i = 0; i < count; ++i)
    io.OutputRadios[i][on[i] ? OnColumn : OffColumn]->setChecked(true);
}

void SendDigitalOutputs(ModuleLink& link, const DigitalIOControls& io) {
  Flags on{};
  const uint16_t count = Count(io.OutputRadios.size());
  // Only the ON button is consulted, so a row with neither button checked is sent as off.
  for (uint16_t i = 0; i < count; ++i) on[i] = io.OutputRadios[i][OnColumn]->isChecked();
  if (!WriteCoils(link, RegDigitalOutputs, count, on.data())) ShowMessage(SendOutputsFailedMessage);
}

void ShowPulseOutTargetsAgain(const DigitalIOControls& io, bool hex) {
  // The label texts are the only source of the values: they are parsed to words, then written back
  // in the chosen base.
  uint16_t words[PulseOutputChannels] = {};
  ParseWordValues(io.PulseOutTargetTexts, words, PulseOutputChannels);
  ShowWordValues(io.PulseOutTargetTexts, words, PulseOutputChannels, hex);
}

void EnableDigitalOutputEditing(const DigitalIOControls& io) {
  EnableControlGroup(io.OutputGroup, io.OutputRadios, static_cast<int>(io.OutputRadios.size()), 2,
                     io.EditBox->isChecked());
}

}  // namespace vyn
