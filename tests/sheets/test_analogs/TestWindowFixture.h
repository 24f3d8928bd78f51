#pragma once
// A main window in production-test mode connected to a simulated analog module, and
// the test windows opened modally as the "Test Analogs" buttons open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "ConnectedWindow.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetRooms.h"

namespace vyn::test {

// Lets the events run until `done` holds or a few seconds have passed.
inline void WaitFor(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the window's modal loop: `during` runs once the window is active, then the
// window is closed, unless it closed itself first.
inline void OpenModally(TTestAnalogsForm& window, const std::function<void()>& during = {}) {
  QTimer step;
  step.setSingleShot(true);
  QObject::connect(&step, &QTimer::timeout, [&] {
    // Activation comes from the platform, after the window shows.
    WaitFor([&] { return !window.isVisible() || window.TestModbusTimer->isActive(); });
    if (!window.isVisible()) return;
    if (during) during();
    window.close();
  });
  step.start(0);
  window.exec();
}

class TestWindowFixture : public ConnectedWindowTest {
 protected:
  // Connected in production-test mode, where the "Test Analogs" buttons are.
  void Connect(uint16_t type) { ConnectedWindowTest::Connect(type, {}, "vyn708kT.exe"); }
  TTestAINsForm& InputWindow() { return form->Windows().TestAINsForm; }
  TTestAOTsForm& OutputWindow() { return form->Windows().TestAOTsForm; }
  QTableWidget* AINResultsGrid() { return form->Rooms().Results.AINResults.ResultsGrid; }
  QTableWidget* AOTResultsGrid() { return form->Rooms().Results.AOTResults.ResultsGrid; }

  void SetHardwareConfig(uint16_t code) {
    for (uint16_t n = RegHardwareConfig; n < RegHardwareConfig + 8; ++n) {
      module->sim.setInputRegister(n, code);
    }
  }
  void SetScales(uint16_t code) {
    for (uint16_t n = RegScales; n < RegScales + 8; ++n) module->sim.setInputRegister(n, code);
  }
};

inline void SetResults(QTableWidget* grid, const std::vector<const char*>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) grid->item(int(i), 0)->setText(texts[i]);
}

inline std::vector<std::string> ColumnTexts(QTableWidget* grid, int column, int firstRow = 0,
                                            int rows = -1) {
  std::vector<std::string> texts;
  const int last = rows < 0 ? grid->rowCount() : firstRow + rows;
  for (int row = firstRow; row < last; ++row) {
    const QTableWidgetItem* item = grid->item(row, column);
    texts.push_back(item ? item->text().toStdString() : std::string());
  }
  return texts;
}

template <class Control>
std::vector<std::string> Texts(const std::array<Control*, 8>& controls) {
  std::vector<std::string> texts;
  for (const Control* control : controls) texts.push_back(control->text().toStdString());
  return texts;
}

inline std::vector<bool> Ticks(const std::array<QCheckBox*, 8>& boxes) {
  std::vector<bool> ticks;
  for (const QCheckBox* box : boxes) ticks.push_back(box->isChecked());
  return ticks;
}

}  // namespace vyn::test
