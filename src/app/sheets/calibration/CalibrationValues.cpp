// The span and offset entries of the calibration sheets: calculated from the grid,
// set to defaults, read from the module, converted to the full scale and saved.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/DecimalSeparator.h"
#include "app/common/ValueRows.h"
#include "app/session/ModuleSave.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/calibration/CalibrationRegisters.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "module/CalibrationEntries.h"
#include "module/Messages.h"

namespace vyn {
namespace {

const CalibrationSaveMessages AINCalSaveMessages{"Error writing span to 708K",
                                                 "Error writing offset to 708K",
                                                 "Error saving calibration data to 708K"};
const CalibrationSaveMessages AOTCalSaveMessages{"Error writing span to 708K",
                                                 "Error writing offset to VYN",
                                                 "Error saving calibration data to VYN"};

// The message of "Read from module" after each way its read can end.
std::string CalibrationReadMessage(CalibrationRead read) {
  switch (read) {
    case CalibrationRead::SpanFailed:
      return "Error reading span from 708K";
    case CalibrationRead::OffsetFailed:
      return "Error reading offset from 708K";
    case CalibrationRead::Done:
      break;
  }
  return {};
}

void ShowFailure(const std::string& failure) {
  if (!failure.empty()) ShowMessage(failure);
}

void ShowInteger(QLineEdit* edit, int32_t value, bool hex) {
  edit->setText(QString::fromStdString(IntegerText(value, hex)));
}

void ClearTexts(const EditArray& edits) {
  for (QLineEdit* edit : edits) edit->clear();
}

// QLineEdit::setText moves the cursor to the end and clears the selection and the undo history
// even when the text is the same, so an unchanged entry is left alone.
void SetTextIfChanged(QLineEdit* edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (edit->text() != shown) edit->setText(shown);
}

// One element per channel, channel 1 first. RawLowEdits sets the count, so the other three columns
// must be at least as long. The texts are taken as typed; nothing is parsed here.
std::vector<CalibrationPointTexts> GridTexts(const CalibrationControls& sheet) {
  std::vector<CalibrationPointTexts> grid;
  for (std::size_t i = 0; i < sheet.RawLowEdits.size(); ++i) {
    grid.push_back({sheet.RawLowEdits[i]->text().toStdString(),
                    sheet.ReadingLowEdits[i]->text().toStdString(),
                    sheet.RawHighEdits[i]->text().toStdString(),
                    sheet.ReadingHighEdits[i]->text().toStdString()});
  }
  return grid;
}

// The entries that did not parse read "0" afterwards.
void ShowGridTexts(const CalibrationControls& sheet,
                   const std::vector<CalibrationPointTexts>& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) {
    SetTextIfChanged(sheet.RawLowEdits[i], grid[i].rawLow);
    SetTextIfChanged(sheet.ReadingLowEdits[i], grid[i].readingLow);
    SetTextIfChanged(sheet.RawHighEdits[i], grid[i].rawHigh);
    SetTextIfChanged(sheet.ReadingHighEdits[i], grid[i].readingHigh);
  }
}

}  // namespace

void TCalibrationSheets::ShowCalibration(CalibrationControls& sheet,
                                         const std::vector<SpanOffset>& channels) {
  std::vector<int32_t> spans;
  std::vector<int32_t> offsets;
  for (const SpanOffset& channel : channels) {
    spans.push_back(channel.span);
    offsets.push_back(channel.offset);
  }
  const bool hex = session_.DisplayHex;
  const auto count = static_cast<uint16_t>(channels.size());
  ShowIntegerValues(sheet.SpanEdits, spans.data(), count, hex);
  ShowIntegerValues(sheet.OffsetEdits, offsets.data(), count, hex);
}

void TCalibrationSheets::CalculateSpanOffset(CalibrationControls& sheet) {
  std::vector<CalibrationPointTexts> grid = GridTexts(sheet);
  // The vyn:: is needed because inside this method the plain name finds the member function of the
  // same name. The separator comes from the locale, since readings may have decimals.
  const SpanOffsetResults results = vyn::CalculateSpanOffset(grid, LocaleDecimalSeparator());
  // The same grid that went through the calculation goes back to the sheet, followed by the
  // results. The message comes last, so the sheet is already up to date when it appears.
  ShowGridTexts(sheet, grid);
  ShowCalibration(sheet, results.channels);
  const std::string message = DataOutOfRangeMessage(results.invalidChannels);
  if (!message.empty()) ShowMessage(message);
}

void TCalibrationSheets::ClearCalGrid(CalibrationControls& sheet) {
  const QString raw = QString::fromStdString(IntegerText(0, session_.DisplayHex));
  for (const EditArray* row : {&sheet.RawLowEdits, &sheet.RawHighEdits}) {
    for (QLineEdit* edit : *row) edit->setText(raw);
  }
  for (const EditArray* row : {&sheet.ReadingLowEdits, &sheet.ReadingHighEdits}) {
    for (QLineEdit* edit : *row) edit->setText(QStringLiteral("0"));
  }
}

void TCalibrationSheets::ClearAINCalGrid() { ClearCalGrid(AINCal); }
void TCalibrationSheets::ClearAOTCalGrid() { ClearCalGrid(AOTCal); }

// Each row shows only what the module gave: a failed read keeps the row's entries, so
// that a "Save to module" after it writes no zeros the module never held. A module
// that does not answer the span read is not asked for the offsets, and costs one
// timeout.
CalibrationRead TCalibrationSheets::ReadCalibration(CalibrationControls& sheet) {
  ModuleLink& link = session_.Link;
  const bool hex = session_.DisplayHex;
  const std::optional<CalibrationRow> spans = ReadCalibrationSpans(link);
  if (!spans) return CalibrationRead::SpanFailed;
  ShowIntegerValues(sheet.SpanEdits, spans->data(), AnalogChannels, hex);
  const std::optional<CalibrationRow> offsets = ReadCalibrationOffsets(link);
  if (!offsets) return CalibrationRead::OffsetFailed;
  ShowIntegerValues(sheet.OffsetEdits, offsets->data(), AnalogChannels, hex);
  return CalibrationRead::Done;
}

// The set-up of a connect shows no messages. A row it could not read is emptied: what
// it held came from the module of an earlier connect, and "Save to module" refuses an
// empty row instead of writing that module's calibration into this one.
void TCalibrationSheets::ReadCalibrationAtConnect(CalibrationControls& sheet) {
  const CalibrationRead read = ReadCalibration(sheet);
  if (read == CalibrationRead::Done) return;
  if (read == CalibrationRead::SpanFailed) ClearTexts(sheet.SpanEdits);
  ClearTexts(sheet.OffsetEdits);
}

void TCalibrationSheets::ReadAINCalibration() { ReadCalibrationAtConnect(AINCal); }
void TCalibrationSheets::ReadAOTCalibration() { ReadCalibrationAtConnect(AOTCal); }

void TCalibrationSheets::AINCalReadVYNButtonClick() {
  ShowFailure(CalibrationReadMessage(ReadCalibration(AINCal)));
}
void TCalibrationSheets::AOTCalReadVYNButtonClick() {
  ShowFailure(CalibrationReadMessage(ReadCalibration(AOTCal)));
}

// The status panel is refreshed first; the defaults follow whatever it shows then.
void TCalibrationSheets::SetDefaultCalibration(CalibrationControls& sheet,
                                               SpanOffset (*defaults)(std::string_view)) {
  RefreshStatusPanel(session_, panel_);
  const SpanOffset calibration = defaults(panel_.VYNHWLabel->text().toStdString());
  ShowCalibration(sheet, std::vector<SpanOffset>(AnalogChannels, calibration));
}

void TCalibrationSheets::SetDefaultAINCalibration() {
  SetDefaultCalibration(AINCal, DefaultAINCalibration);
}

void TCalibrationSheets::SetDefaultAOTCalibration() {
  SetDefaultCalibration(AOTCal, DefaultAOTCalibration);
}

// A channel whose span or offset is no entry "Save to module" accepts keeps both
// texts as they stand: converting it would turn a refused entry into an accepted one.
void TCalibrationSheets::ConvertAINCalibrationToFullScale() {
  const std::vector<std::optional<SpanOffset>> converted =
      FullScaleCalibrationRows(ControlTexts(AINCal.SpanEdits), ControlTexts(AINCal.OffsetEdits));
  const bool hex = session_.DisplayHex;
  for (std::size_t i = 0; i < converted.size(); ++i) {
    if (!converted[i]) continue;
    ShowInteger(AINCal.SpanEdits[i], converted[i]->span, hex);
    ShowInteger(AINCal.OffsetEdits[i], converted[i]->offset, hex);
  }
}

// Every entry is checked before anything is written; the calibration save makes no
// module-type check.
void TCalibrationSheets::SaveCalibration(CalibrationControls& sheet,
                                         const CalibrationSaveMessages& messages) {
  const CalibrationWords words =
      CheckCalibrationEntries(ControlTexts(sheet.SpanEdits), ControlTexts(sheet.OffsetEdits));
  if (words.check != CalibrationEntryCheck::Good) {
    ShowMessage(CalibrationEntryMessage(words.check));
    return;
  }
  SaveToModule(session_, panel_,
               {.typeCheck = false,
                .writes = {{RegCalSpans, words.spans, messages.spanWrite},
                           {RegCalOffsets, words.offsets, messages.offsetWrite}},
                .saveCommand = CmdSaveCalibration,
                .saveFailure = messages.saveCommand});
}

void TCalibrationSheets::SaveAINCalibration() { SaveCalibration(AINCal, AINCalSaveMessages); }
void TCalibrationSheets::SaveAOTCalibration() { SaveCalibration(AOTCal, AOTCalSaveMessages); }

}  // namespace vyn
