/*
 * Builds the tabs of the main window from one table that pairs an object name and a caption with a
 * builder function. BuildMainWindowSheets walks the table once from top to bottom, makes an empty
 * widget for each row, lets the row's builder fill it and appends it as a tab. The table order
 * therefore becomes the tab order, and moving a row changes the page indexes other code depends
 * on.
 */
#include "app/sheets/MainSheets.h"

#include <QTabWidget>
#include <QWidget>

#include "app/sheets/SheetBuilders.h"

namespace vyn {

namespace {

// One row of the table. The name becomes the widget's objectName and the caption is the visible
// tab text, so a caption can be reworded without affecting lookups by name.
struct SheetEntry {
  const char* name;
  const char* caption;
  void (*build)(QWidget* sheet);
};

// Page order of the page control: the page index is what the poll and the display-base
// switch dispatch on.
constexpr SheetEntry kSheets[] = {
    {"ConnectSheet", "Connect", sheets::BuildConnectSheet},
    {"CommsSheet", "Comms", sheets::BuildCommsSheet},
    {"DIOSetupSheet", "Pulse Inputs Setup", sheets::BuildDIOSetupSheet},
    {"PoutSetupSheet", "Pulsed Outputs Setup", sheets::BuildPoutSetupSheet},
    {"DIOCheckSheet", "DIO Check", sheets::BuildDIOCheckSheet},
    {"DIOResultsSheet", "DIO Results", sheets::BuildDIOResultsSheet},
    {"S_VinputSheet", "Single-ended Voltage input", sheets::BuildSVinputSheet},
    {"D_VinputSheet", "Differential Voltage input", sheets::BuildDVinputSheet},
    {"S_IinputSheet", "Single-ended Current Input", sheets::BuildSIinputSheet},
    {"D_IinputSheet", "Differential Current Input", sheets::BuildDIinputSheet},
    {"AINCalSheet", "AIN Calibration", sheets::BuildAINCalSheet},
    {"AINCheckSheet", "AIN Check", sheets::BuildAINCheckSheet},
    {"AINResultsSheet", "AIN Results", sheets::BuildAINResultsSheet},
    {"VoutputSheet", "Voltage Output", sheets::BuildVoutputSheet},
    {"IoutputSheet", "Current Output", sheets::BuildIoutputSheet},
    {"AOTCalSheet", "AOT Calibration", sheets::BuildAOTCalSheet},
    {"AOTCheckSheet", "AOT Check", sheets::BuildAOTCheckSheet},
    {"AOTResultsSheet", "AOT Results", sheets::BuildAOTResultsSheet},
};

}  // namespace

// Expects an empty page control: addTab appends, so only then does the table position equal the
// page index, from 0 for ConnectSheet to 17 for AOTResultsSheet.
void BuildMainWindowSheets(QTabWidget* pageControl) {
  for (const SheetEntry& entry : kSheets) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(entry.name));
    entry.build(sheet);
    // The sheet is created without a parent; addTab hands it to the tab widget, which then owns it
    // and its controls.
    pageControl->addTab(sheet, QString::fromLatin1(entry.caption));
  }
}

}  // namespace vyn
