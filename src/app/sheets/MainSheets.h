#pragma once

class QTabWidget;

namespace vyn {

// Adds the main window's 18 tab sheets to the page control, in page order, each with
// every control of that sheet (names, captions, items and design states). The builders
// only make the controls: the main window and the module units wire their behaviour.
void BuildMainWindowSheets(QTabWidget* pageControl);

}  // namespace vyn
