// The analog results sheets' own gathering: the verdict of each test kind from the
// results grid, the twelve test columns, and the calibration sets stored in the module.
#include <QTableWidget>
#include <span>

#include "app/sheets/results/ResultsGathering.h"
#include "app/widgets/ResultsGridCells.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"
#include "module/RegisterMap.h"
#include "module/ResultVerdicts.h"

namespace vyn {
namespace {

// The record fields of one test kind.
template <class Record>
struct KindFields {
  // Pointers to members let one template write the same three results into the differently named
  // fields of either record type.
  bool Record::*tests;
  bool Record::*tested;
  std::string Record::*comment;
};

// One calibration set stored in the module: eight spans, then eight offsets.
template <class Record>
struct CalibrationSetFields {
  // The offsets are signed and the spans are not, although both arrive as unsigned 16-bit words.
  OneBasedArray<uint16_t, 8> Record::*spans;
  OneBasedArray<int16_t, 8> Record::*offsets;
};
constexpr int CalibrationSetWords = 2 * AnalogChannels;

// The spans only view the tables below and own nothing, so a table must live as long as its
// layout.
template <class Record>
struct AnalogResultsLayout {
  std::span<const AnalogTestKind> kinds;
  std::span<const KindFields<Record>> kindFields;            // in the order of kinds
  std::span<const CalibrationSetFields<Record>> storedSets;  // from register 143 on
};

using AIN = TAINConfigRecord;
using AOT = TAOTConfigRecord;

// Row k receives the verdict of kind k, so these rows must follow the order of AINTestKinds.
// Swapped rows would still compile and put verdicts into another kind's fields.
constexpr KindFields<AIN> AINKindFields[] = {
    {&AIN::SE_VIN_TESTS, &AIN::SE_VIN_TESTED, &AIN::COMMENTS_SE_VIN},
    {&AIN::D_VIN_TESTS, &AIN::D_VIN_TESTED, &AIN::COMMENTS_D_VIN},
    {&AIN::SE_IIN_TESTS, &AIN::SE_IIN_TESTED, &AIN::COMMENTS_SE_IIN},
    {&AIN::D_IIN_TESTS, &AIN::D_IIN_TESTED, &AIN::COMMENTS_D_IIN},
};
// The order here is the register order: the VIN set takes words 0 to 15, SE_IIN 16 to 31 and D_IIN
// 32 to 47.
constexpr CalibrationSetFields<AIN> AINStoredSets[] = {
    {&AIN::VIN_SPAN, &AIN::VIN_OFFSET},
    {&AIN::SE_IIN_SPAN, &AIN::SE_IIN_OFFSET},
    {&AIN::D_IIN_SPAN, &AIN::D_IIN_OFFSET},
};
constexpr KindFields<AOT> AOTKindFields[] = {
    {&AOT::VOUT_TESTS, &AOT::VOUT_TESTED, &AOT::COMMENTS_VOUT},
    {&AOT::IOUT_TESTS, &AOT::IOUT_TESTED, &AOT::COMMENTS_IOUT},
};
constexpr CalibrationSetFields<AOT> AOTStoredSets[] = {
    {&AOT::VOT_SPAN, &AOT::VOT_OFFSET},
    {&AOT::IOT_SPAN, &AOT::IOT_OFFSET},
};
// Adding or dropping a set without adjusting the register count stops the build: three sets of 16
// words make 48 for the inputs, two make 32 for the outputs.
static_assert(std::size(AINStoredSets) * CalibrationSetWords == StoredCalibrationCountAIN);
static_assert(std::size(AOTStoredSets) * CalibrationSetWords == StoredCalibrationCountAOT);

const AnalogResultsLayout<AIN> AINLayout{AINTestKinds, AINKindFields, AINStoredSets};
const AnalogResultsLayout<AOT> AOTLayout{AOTTestKinds, AOTKindFields, AOTStoredSets};

constexpr int TestColumns = ResultsGridTestColumns;
constexpr int StimulusRow = ResultsGridStimulusRow;
constexpr int VerdictRow = ResultsGridVerdictRow;

std::string CellText(const QTableWidget* grid, int row, int column) {
  return ResultsGridText(grid, row, column);
}

template <class Record>
void CollectAnalogTestVerdicts(const QTableWidget* grid, const AnalogResultsLayout<Record>& layout,
                               Record& record) {
  std::vector<AnalogTestColumn> columns;
  // Each shown column contributes its top-row text, its stimulus and its verdict;
  // AnalogKindVerdicts then sums them up per kind.
  for (int column : ShownTestColumns(grid)) {
    columns.push_back({CellText(grid, 0, column), CellText(grid, StimulusRow, column),
                       CellText(grid, VerdictRow, column)});
  }
  const std::vector<AnalogKindFields> verdicts = AnalogKindVerdicts(layout.kinds, columns);
  // The index links verdict and fields, so there must be no more verdicts than rows in kindFields.
  for (std::size_t k = 0; k < verdicts.size(); ++k) {
    record.*layout.kindFields[k].tests = verdicts[k].tests;
    record.*layout.kindFields[k].tested = verdicts[k].tested;
    record.*layout.kindFields[k].comment = verdicts[k].comment;
  }
}

// Every empty cell of the grid, the header column included, becomes a single blank, on
// the sheet as well; then test k is the k-th column shown, without its kind and verdict.
void CopyResultsGridToRecord(QTableWidget* grid, TAnalogConfigRecord& record) {
  // Column 0 is the header column, hence <= : the loop covers it and the test columns 1 to
  // TestColumns.
  for (int row = 0; row < ResultsGridRows; ++row) {
    for (int column = 0; column <= TestColumns; ++column) {
      QTableWidgetItem* item = ResultsGridCell(grid, row, column);
      if (item->text().isEmpty()) item->setText(QStringLiteral(" "));
    }
  }
  // The loop below takes TestColumns entries from this list without checking its length, so it
  // must hold at least that many.
  const std::vector<int> columns = ShownTestColumns(grid);
  for (std::size_t k = 1; k <= TestColumns; ++k) {
    TTestColumn& test = record.Test[k];
    test.STIM = CellText(grid, StimulusRow, columns[k - 1]);
    // Channel n is read n rows below the stimulus: channel 1 directly under it, channel 8 in the
    // eighth row under it.
    for (std::size_t n = 1; n <= AnalogChannels; ++n)
      test.Reading[n] = CellText(grid, StimulusRow + int(n), columns[k - 1]);
  }
}

// The stored calibration sets from input register 143 on, each word bit for bit.
template <class Record>
bool ReadStoredCalibration(ModuleLink& link, const AnalogResultsLayout<Record>& layout,
                           Record& record) {
  std::vector<uint16_t> words(layout.storedSets.size() * CalibrationSetWords);
  // On failure the calibration fields keep their former values, though the verdicts and readings
  // of this Save are already in the record.
  if (!ReadInputRegisters(link, RegStoredCalibration, uint16_t(words.size()), words.data())) {
    ShowMessage(StoredCalibrationReadFailedMessage);
    return false;
  }
  // Set 1, for example, starts at word 16: its spans are words 16 to 23 and its offsets 24 to 31.
  // The cast keeps the bits, so an offset word of 0xFFFE becomes -2.
  for (std::size_t set = 0; set < layout.storedSets.size(); ++set) {
    const uint16_t* spans = &words[set * CalibrationSetWords];
    const uint16_t* offsets = spans + AnalogChannels;
    for (std::size_t n = 1; n <= AnalogChannels; ++n) {
      (record.*layout.storedSets[set].spans)[n] = spans[n - 1];
      (record.*layout.storedSets[set].offsets)[n] = static_cast<int16_t>(offsets[n - 1]);
    }
  }
  return true;
}

template <class Record>
bool CollectAnalogTestResults(const ResultsSheetControls& sheet, ModuleLink& link,
                              const AnalogResultsLayout<Record>& layout, Record& record) {
  // The verdicts are taken before the copy below writes blanks into empty cells of the grid.
  CollectAnalogTestVerdicts(sheet.ResultsGrid, layout, record);
  CopyResultsGridToRecord(sheet.ResultsGrid, record);
  // The module is read last, and its outcome alone decides the result, as the two steps before it
  // cannot report failure.
  return ReadStoredCalibration(link, layout, record);
}

}  // namespace

bool CollectAINAnalogTestResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 TAINConfigRecord& record) {
  return CollectAnalogTestResults(sheet, link, AINLayout, record);
}

bool CollectAOTAnalogTestResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 TAOTConfigRecord& record) {
  return CollectAnalogTestResults(sheet, link, AOTLayout, record);
}

}  // namespace vyn
