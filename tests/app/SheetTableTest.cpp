// The one table of the sheets against the page order and the sheet sets of the three
// module types, and the dispatches read from it.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "WindowTestSupport.h"
#include "app/session/SheetSets.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// Marks a module type whose set lacks the sheet; the ConnectSheet row has it three times, as that
// sheet is in no set.
constexpr int8_t No = NotInSet;

// The values are written out by hand and not taken from SheetTable, so a change to a row there
// fails here until the same change is made below.
struct ExpectedSheet {
  const char* name;
  const char* caption;
  // Zero-based position within the set of that module type, not the page number. CommsSheet is
  // page 1, yet holds {4, 8, 6}, the last place in each of the three sets.
  int8_t place[ModuleKindCount];  // DIO, AIN, AOT
  bool productionOnly;
  // This flag and the next say only whether the row has a routine, not which one.
  bool onShow;
  bool polled;
};

// Page order, as the tabs stand.
const ExpectedSheet Expected[SheetPageCount] = {
    {"ConnectSheet", "Connect", {No, No, No}, false, false, false},
    {"CommsSheet", "Comms", {4, 8, 6}, false, false, false},
    {"DIOSetupSheet", "Pulse Inputs Setup", {0, No, No}, false, true, false},
    {"PoutSetupSheet", "Pulsed Outputs Setup", {2, 6, 4}, false, false, false},
    {"DIOCheckSheet", "DIO Check", {1, No, No}, false, true, true},
    {"DIOResultsSheet", "DIO Results", {3, No, No}, true, false, false},
    {"S_VinputSheet", "Single-ended Voltage input", {No, 0, No}, false, false, false},
    {"D_VinputSheet", "Differential Voltage input", {No, 1, No}, false, false, false},
    {"S_IinputSheet", "Single-ended Current Input", {No, 2, No}, false, false, false},
    {"D_IinputSheet", "Differential Current Input", {No, 3, No}, false, false, false},
    {"AINCalSheet", "AIN Calibration", {No, 4, No}, true, true, true},
    {"AINCheckSheet", "AIN Check", {No, 5, No}, false, true, true},
    {"AINResultsSheet", "AIN Results", {No, 7, No}, true, false, false},
    {"VoutputSheet", "Voltage Output", {No, No, 0}, false, false, false},
    {"IoutputSheet", "Current Output", {No, No, 1}, false, false, false},
    {"AOTCalSheet", "AOT Calibration", {No, No, 2}, true, true, true},
    {"AOTCheckSheet", "AOT Check", {No, No, 3}, false, true, true},
    {"AOTResultsSheet", "AOT Results", {No, No, 5}, true, false, false},
};

TEST(SheetTable, HoldsEveryPageInOrderWithItsSetsAndRoutines) {
  for (int page = 0; page < SheetPageCount; ++page) {
    SCOPED_TRACE(page);
    const SheetRow& row = SheetTable[page];
    const ExpectedSheet& e = Expected[page];
    EXPECT_EQ(row.page, page);
    EXPECT_STREQ(row.name, e.name);
    EXPECT_STREQ(row.caption, e.caption);
    EXPECT_NE(row.build, nullptr);
    for (int kind = 0; kind < ModuleKindCount; ++kind) EXPECT_EQ(row.place[kind], e.place[kind]);
    EXPECT_EQ(row.productionOnly, e.productionOnly);
    EXPECT_EQ(row.onShow != nullptr, e.onShow);
    EXPECT_EQ(row.poll != nullptr, e.polled);
    // The dispatch must return the row's own pointer, and so null for a page that is not polled.
    EXPECT_EQ(PollRoutine(page), row.poll);
  }
  // The first index on either side of the table must give null; QTabWidget itself reports -1 when
  // no page is current.
  EXPECT_EQ(PollRoutine(-1), nullptr);
  EXPECT_EQ(PollRoutine(SheetPageCount), nullptr);
}

TEST(SheetTable, EachSetIsFilledWithoutGapsAndSizedFromTheTable) {
  auto form = NewForm();
  // Agrees with the places in Expected: the DIO column runs from 0 to 4, AIN from 0 to 8 and AOT
  // from 0 to 6.
  const int sizes[ModuleKindCount] = {5, 9, 7};
  for (int kind = 0; kind < ModuleKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const TSheetSets& sets = form->SheetSets();
    ASSERT_EQ(sets.SetSize(kind), sizes[kind]);
    for (int place = 0; place < sizes[kind]; ++place) {
      const TTabSheetSet& entry = sets.TabSheetSets[kind][place];
      ASSERT_NE(entry.Sheet, nullptr) << "place " << place;
      // Goes from the widget to its tab position and so to its Expected row. AIN place 5 must lead
      // to page 11, AINCheckSheet, whose row gives 5 back.
      const int page = form->PageControl_VYN->indexOf(entry.Sheet);
      EXPECT_EQ(Expected[page].place[kind], place);
      EXPECT_EQ(entry.ProductionOnly, Expected[page].productionOnly);
    }
  }
}

}  // namespace
}  // namespace vyn
