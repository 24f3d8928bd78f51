#pragma once
// Page indexes of the main window's page control, in tab order.

namespace vyn {

enum SheetPage : int {
  PageConnect = 0,
  PageComms = 1,
  PageDIOSetup = 2,
  PagePoutSetup = 3,
  PageDIOCheck = 4,
  PageDIOResults = 5,
  PageSingleVoltInput = 6,
  PageDiffVoltInput = 7,
  PageSingleCurrInput = 8,
  PageDiffCurrInput = 9,
  PageAINCal = 10,
  PageAINCheck = 11,
  PageAINResults = 12,
  PageVoltOutput = 13,
  PageCurrOutput = 14,
  PageAOTCal = 15,
  PageAOTCheck = 16,
  PageAOTResults = 17,
  SheetPageCount = 18,
};

}  // namespace vyn
