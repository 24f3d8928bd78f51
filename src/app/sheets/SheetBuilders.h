#pragma once

// One builder per tab sheet of the main window: each fills an empty sheet with its
// controls and lays them out. MainSheets.cpp puts the sheets in page order.

class QWidget;

namespace vyn::sheets {

void BuildConnectSheet(QWidget* sheet);
void BuildCommsSheet(QWidget* sheet);
void BuildDIOSetupSheet(QWidget* sheet);
void BuildPoutSetupSheet(QWidget* sheet);
void BuildDIOCheckSheet(QWidget* sheet);
void BuildDIOResultsSheet(QWidget* sheet);
void BuildSVinputSheet(QWidget* sheet);
void BuildDVinputSheet(QWidget* sheet);
void BuildSIinputSheet(QWidget* sheet);
void BuildDIinputSheet(QWidget* sheet);
void BuildAINCalSheet(QWidget* sheet);
void BuildAINCheckSheet(QWidget* sheet);
void BuildAINResultsSheet(QWidget* sheet);
void BuildVoutputSheet(QWidget* sheet);
void BuildIoutputSheet(QWidget* sheet);
void BuildAOTCalSheet(QWidget* sheet);
void BuildAOTCheckSheet(QWidget* sheet);
void BuildAOTResultsSheet(QWidget* sheet);

}  // namespace vyn::sheets
