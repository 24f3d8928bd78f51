/*
 * Turns compact number tables into the object names by which the window's controls are created and
 * found. Runs of consecutive numbers go through Expand, which yields a list in channel order;
 * radio matrices, whose numbers are less regular, are stored one by one and read through
 * RadioTable::Name. The public tables at the end hold only sizes and a pointer into the arrays
 * above them, so nothing is copied or allocated.
 */
#include "app/sheets/ControlNames.h"

namespace vyn::names {

// The runs are joined in the order given, so list position i is channel i + 1.
// PulseOutTargetEdits, with {102, 108} and {117, 117}, yields seven names and then one more, eight
// in all, the last being Edit117.
QStringList Expand(const NameSeries& series) {
  QStringList names;
  for (const NumberRun& run : series.runs) {
    // Only the first number marks a run as unused. Skipping it instead of stopping lets a later
    // run still contribute.
    if (run.first == 0) continue;
    const int step = run.last < run.first ? -1 : 1;
    // The end test follows the append, so both ends are included and a run such as {117, 117}
    // gives one name. The step points from first towards last, so n is sure to meet last.
    for (int n = run.first;; n += step) {
      names << QString::fromLatin1(series.prefix) + QString::number(n);
      if (n == run.last) break;
    }
  }
  return names;
}

// Row and column count from 0 and must lie inside the table, as no range check is made. For
// AINSingleVoltRadios, Name(1, 2) reads entry 1 * 3 + 2 = 5, which is 25, and gives RadioButton25.
QString RadioTable::Name(int row, int column) const {
  return RadioButtonName(numbers[row * columns + column]);
}

QString RadioButtonName(int number) { return QStringLiteral("RadioButton%1").arg(number); }
QString CheckBoxName(int number) { return QStringLiteral("CheckBox%1").arg(number); }

namespace {

constexpr int kDIOOutput[16][2] = {
    {5, 4},   {7, 6},   {9, 8},   {11, 10}, {13, 12}, {15, 14}, {17, 16}, {19, 18},
    {61, 60}, {63, 62}, {65, 64}, {67, 66}, {69, 68}, {71, 70}, {73, 72}, {75, 74},
};
constexpr int kAINOutput[8][2] = {
    {45, 44}, {47, 46}, {49, 48}, {51, 50}, {53, 52}, {55, 54}, {57, 56}, {59, 58},
};
constexpr int kAOTOutput[8][2] = {
    {189, 188}, {191, 190}, {193, 192}, {195, 194}, {197, 196}, {199, 198}, {201, 200}, {203, 202},
};
// The numbers follow the channels, not a formula: the second row is 20, 24, 25, and the row
// starting at 38 comes before the one starting at 35. Sorting them would tie buttons to the wrong
// channels.
constexpr int kAINSingleVolt[9][3] = {
    {21, 22, 23}, {20, 24, 25}, {26, 27, 28}, {29, 30, 31},    {32, 33, 34},
    {38, 39, 40}, {35, 36, 37}, {41, 42, 43}, {204, 205, 206},
};
constexpr int kAINSingleCurr[9][3] = {
    {82, 83, 84},    {109, 110, 111}, {91, 92, 93},    {94, 95, 96},    {97, 98, 99},
    {103, 104, 105}, {100, 101, 102}, {106, 107, 108}, {210, 211, 212},
};
constexpr int kAOTVolt[9][3] = {
    {124, 125, 126}, {145, 146, 147}, {127, 128, 129}, {130, 131, 132}, {133, 134, 135},
    {139, 140, 141}, {136, 137, 138}, {142, 143, 144}, {216, 217, 218},
};
constexpr int kAOTCurr[9][3] = {
    {148, 149, 150}, {169, 170, 171}, {151, 152, 153}, {154, 155, 156}, {157, 158, 159},
    {163, 164, 165}, {160, 161, 162}, {166, 167, 168}, {219, 220, 221},
};
constexpr int kAOTSourceSink[9][2] = {
    {172, 173}, {174, 175}, {176, 177}, {178, 179}, {180, 181},
    {182, 183}, {184, 185}, {186, 187}, {222, 223},
};
constexpr int kAINDiffVolt[5][3] = {
    {76, 77, 78}, {79, 80, 81}, {85, 86, 87}, {88, 89, 90}, {207, 208, 209},
};
constexpr int kAINDiffCurr[5][3] = {
    {112, 113, 114}, {115, 116, 117}, {118, 119, 120}, {121, 122, 123}, {213, 214, 215},
};

// The table's size comes from the array itself.
template <int Rows, int Columns>
constexpr RadioTable TableOf(const int (&numbers)[Rows][Columns]) {
  // A two-dimensional array lies in memory row by row without gaps, which is what the index
  // calculation in Name relies on.
  return {Rows, Columns, &numbers[0][0]};
}

}  // namespace

// The arrays have static storage, so the pointers stay valid for the whole run. These objects are
// constant-initialized, so static initializers elsewhere can use them too. The extern declarations
// in the header give them external linkage, which a plain const at namespace scope lacks.
const RadioTable DIOOutputRadios = TableOf(kDIOOutput);
const RadioTable AINOutputRadios = TableOf(kAINOutput);
const RadioTable AOTOutputRadios = TableOf(kAOTOutput);
const RadioTable AINSingleVoltRadios = TableOf(kAINSingleVolt);
const RadioTable AINDiffVoltRadios = TableOf(kAINDiffVolt);
const RadioTable AINSingleCurrRadios = TableOf(kAINSingleCurr);
const RadioTable AINDiffCurrRadios = TableOf(kAINDiffCurr);
const RadioTable AOTVoltRadios = TableOf(kAOTVolt);
const RadioTable AOTCurrRadios = TableOf(kAOTCurr);
const RadioTable AOTSourceSinkRadios = TableOf(kAOTSourceSink);

}  // namespace vyn::names
