/*
 * Builds the status panel and fills it from the connected module. The session's type word selects
 * a kind, whose routine writes the heading, reads the board identity and, for analog modules,
 * reads the hardware code and channel scales. Build must run before any fill, because the label
 * pointers start null. The read results are combined without cutting the sequence short, so one
 * failed read does not keep the later ones from being tried.
 */
#include "app/session/StatusPanel.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "comms/VYN_Modbus.h"
#include "module/ModuleCodes.h"

namespace vyn {
namespace {

// The fill loop indexes the labels by channel, so this run must give at least AnalogChannels
// names. The empty second run is skipped by Expand.
const names::NameSeries StatusChannelLabelNames{"Label", {{170, 177}, {}}};

QLabel* NewStatusLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

void SetBold(QLabel* label) {
  // font() gives a font to modify, not the label's own; the change takes effect only through
  // setFont.
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
}

void SetText(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
}

// The model name and type text of a kind, then the board identity.
bool ShowModuleHeading(ModuleSession& session, TStatusPanel& panel, int kind) {
  // Both indexes are used unchecked, so `kind` must be one of the known kinds.
  SetText(panel.ModelNameLabel, ModuleNames[kind][session.BrandIndex]);
  SetText(panel.VYNTypeLabel, ModuleTypeTexts[kind]);
  return ShowBoardIdentity(session, panel);
}

// The hardware text and the eight channel texts of an analog module; a failed read
// shows the texts of zero words. True when both reads answered.
bool ShowAnalogChannels(ModuleSession& session, TStatusPanel& panel,
                        std::string (*hardwareText)(uint16_t),
                        std::string (*channelText)(int, uint16_t)) {
  uint16_t hardwareCode = 0;
  const bool hardwareRead = ReadInputRegisters(session.Link, RegHardwareConfig, 1, &hardwareCode);
  SetText(panel.VYNHWLabel, hardwareText(hardwareCode));

  uint16_t scales[AnalogChannels] = {};
  // Read even when the hardware code failed, so the channel texts can still be real.
  const bool scalesRead = ReadInputRegisters(session.Link, RegScales, AnalogChannels, scales);
  // Channels count from 1 and the arrays from 0: channel 8 takes scales[7] and
  // StatusChannelLabels[7].
  for (int n = 1; n <= AnalogChannels; ++n) {
    SetText(panel.StatusChannelLabels[n - 1], channelText(n, scales[n - 1]));
  }
  return hardwareRead && scalesRead;
}

}  // namespace

void TModbusInfoLabel::SetModbusInfo(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

QWidget* TStatusPanel::Build(int width) {
  // Created without a parent, so the caller must place it in a window or own it. The widgets below
  // belong to it through their Qt parents.
  auto* column = new QWidget;
  column->setFixedWidth(width);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  VYNInfoBox = new QGroupBox(QStringLiteral("Module Detected"), column);
  VYNInfoBox->setObjectName(QStringLiteral("VYNInfoBox"));
  auto* rows = new QVBoxLayout(VYNInfoBox);
  ModelNameLabel = NewStatusLabel(VYNInfoBox, QStringLiteral("ModelNameLabel"));
  SetBold(ModelNameLabel);
  VYNTypeLabel = NewStatusLabel(VYNInfoBox, QStringLiteral("VYNTypeLabel"));
  VYNHWLabel = NewStatusLabel(VYNInfoBox, QStringLiteral("VYNHWLabel"));
  for (QLabel* label : {ModelNameLabel, VYNTypeLabel, VYNHWLabel}) rows->addWidget(label);
  // Emptied first, so a second Build would not leave pointers to earlier labels at the front,
  // where the fill loop looks.
  StatusChannelLabels.clear();
  for (const QString& name : names::Expand(StatusChannelLabelNames)) {
    StatusChannelLabels.push_back(NewStatusLabel(VYNInfoBox, name));
    rows->addWidget(StatusChannelLabels.back());
  }

  auto* identity = new QGridLayout;
  // `value` refers to the panel's own pointer, so each call sets the member that the fill routines
  // use later.
  auto addIdentityRow = [&](int row, const QString& caption, QLabel*& value, const char* name) {
    identity->addWidget(new QLabel(caption, VYNInfoBox), row, 0);
    value = NewStatusLabel(VYNInfoBox, QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    identity->addWidget(value, row, 1);
  };
  addIdentityRow(0, QStringLiteral(" Firmware version:"), FirmwareLabel, "FirmwareLabel");
  addIdentityRow(1, QStringLiteral(" PCB Revision: "), PCBRevLabel, "PCBRevLabel");
  addIdentityRow(2, QStringLiteral("PCB Serial Number: "), PCBNumLabel, "PCBNumLabel");
  identity->setColumnStretch(1, 1);
  rows->addLayout(identity);

  UpdateStatusBut = new QPushButton(QStringLiteral("Update Status Panel"), VYNInfoBox);
  UpdateStatusBut->setObjectName(QStringLiteral("UpdateStatusBut"));
  UpdateStatusBut->setVisible(false);
  rows->addWidget(UpdateStatusBut);
  layout->addWidget(VYNInfoBox);

  ModuleTypeInfoLabel = NewStatusLabel(column, QStringLiteral("ModuleTypeInfoLabel"));
  ModbusInfoLabel = new TModbusInfoLabel(column);
  ModbusInfoLabel->setObjectName(QStringLiteral("ModbusInfoLabel"));
  // The cast gives both entries one type, without which the list's element type could not be
  // deduced.
  for (QLabel* label : {ModuleTypeInfoLabel, static_cast<QLabel*>(ModbusInfoLabel)}) {
    SetBold(label);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(label);
  }
  // The stretch takes the spare height and keeps the two labels directly under the box.
  layout->addStretch(1);
  return column;
}

void ClearStatusPanel(TStatusPanel& panel) {
  // The two labels under the box are left alone, so a warning there survives the clearing.
  for (QLabel* label : {panel.ModelNameLabel, panel.VYNTypeLabel, panel.VYNHWLabel,
                        panel.FirmwareLabel, panel.PCBRevLabel, panel.PCBNumLabel}) {
    label->clear();
  }
  for (QLabel* label : panel.StatusChannelLabels) label->clear();
  panel.IdentityRead = false;
}

// For callers that need only to know whether the type is known; the outcome of the reads is
// dropped.
bool ShowModuleIdentity(ModuleSession& session, TStatusPanel& panel) {
  bool readsAnswered = false;
  return ShowModuleIdentity(session, panel, readsAnswered);
}

bool ShowModuleIdentity(ModuleSession& session, TStatusPanel& panel, bool& readsAnswered) {
  readsAnswered = false;
  // The return value and `readsAnswered` answer different questions: a known type whose identity
  // read fails returns true with `readsAnswered` false.
  switch (ModuleKindOf(session.ModuleTypeCode)) {
    case KindDIO:
      readsAnswered = ShowDIOIdentity(session, panel);
      return true;
    case KindAIN:
      readsAnswered = ShowAINIdentity(session, panel);
      return true;
    case KindAOT:
      readsAnswered = ShowAOTIdentity(session, panel);
      return true;
    default:
      // Clearing comes first because it also blanks VYNTypeLabel, which then takes the error text.
      ClearStatusPanel(panel);
      SetText(panel.VYNTypeLabel, ModuleNotDetectedText);
      return false;
  }
}

bool ShowDIOIdentity(ModuleSession& session, TStatusPanel& panel) {
  // This kind has no analog reads, so the board identity read alone decides the result.
  return ShowModuleHeading(session, panel, KindDIO);
}

bool ShowAINIdentity(ModuleSession& session, TStatusPanel& panel) {
  // Kept in a variable and tested last: as the left side of && a failed heading would skip the
  // channel reads.
  const bool headingRead = ShowModuleHeading(session, panel, KindAIN);
  return ShowAnalogChannels(session, panel, AINHardwareStatusText, AINChannelStatusText) &&
         headingRead;
}

bool ShowAOTIdentity(ModuleSession& session, TStatusPanel& panel) {
  // The same order as for the AIN kind, for the same reason.
  const bool headingRead = ShowModuleHeading(session, panel, KindAOT);
  return ShowAnalogChannels(session, panel, AOTHardwareStatusText, AOTChannelStatusText) &&
         headingRead;
}

bool ShowBoardIdentity(ModuleSession& session, TStatusPanel& panel) {
  uint16_t words[BoardIdentityCount] = {};
  // Set on every attempt, so a failed read also withdraws the mark of an earlier good one.
  panel.IdentityRead =
      ReadInputRegisters(session.Link, RegBoardIdentity, BoardIdentityCount, words);
  // Zero words would show as an identity ("00.00", "0.0", "00000000") that no module
  // gave, and a results row would store it.
  if (!panel.IdentityRead) {
    for (QLabel* label : {panel.FirmwareLabel, panel.PCBRevLabel, panel.PCBNumLabel})
      label->clear();
    return false;
  }
  // Word 0 is the firmware version, word 1 the board revision, and words 2 and 3 together the
  // serial number.
  SetText(panel.FirmwareLabel, FirmwareVersionText(words[0]));
  SetText(panel.PCBRevLabel, BoardRevisionText(words[1]));
  SetText(panel.PCBNumLabel, BoardSerialText(words[2], words[3]));
  return true;
}

}  // namespace vyn
