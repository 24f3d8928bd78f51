#pragma once
// The main window: menus, the Dec/Hex strip, the page control with the sheets of
// every module type, the "Module Detected" status panel and the poll timer. It
// owns the module link and the state of the connected module.
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ControlArrays.h"
#include "comms/ModuleLink.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace vyn {

// The label under the status panel where the coil read reports its status.
class TModbusInfoLabel : public QLabel, public ModbusInfoSink {
 public:
  using QLabel::QLabel;
  void SetModbusInfo(const std::string& caption) override;
};

// One sheet of a module type's sheet set.
struct TTabSheetSet {
  QWidget* Sheet = nullptr;
  bool ProductionOnly = false;  // shown only in production-test mode
};

class TForm_VYNConfigure : public QMainWindow {
  Q_OBJECT

 public:
  // `programFileName` decides the production-test mode and the brand.
  explicit TForm_VYNConfigure(const std::string& programFileName, QWidget* parent = nullptr);
  ~TForm_VYNConfigure() override;

  // State of the window and the connected module.
  ModuleLink Link;  // CommPort and SlaveAddress
  bool ProductionTest = false;
  uint8_t BrandIndex = 0;
  bool DisplayHex = false;
  uint16_t ModuleTypeCode = NoModuleType;
  std::array<std::vector<TTabSheetSet>, ModuleKindCount> TabSheetSets;
  ControlArrays Arrays;
  std::vector<int32_t> PulseInputMaxRates;  // encoded rates of the four pulse inputs
  TWordArrayDynamic ChannelScaleWords;      // scale codes of the eight channels

  // Controls of the window itself.
  QAction* Exit1 = nullptr;
  QAction* Dec1 = nullptr;
  QAction* Hex1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* About1 = nullptr;
  QToolButton* HexButton = nullptr;
  QToolButton* DecButton = nullptr;
  QTabWidget* PageControl_VYN = nullptr;
  QGroupBox* VYNInfoBox = nullptr;
  QLabel* ModelNameLabel = nullptr;
  QLabel* VYNTypeLabel = nullptr;
  QLabel* VYNHWLabel = nullptr;
  QLabel* FirmwareLabel = nullptr;
  QLabel* PCBRevLabel = nullptr;
  QLabel* PCBNumLabel = nullptr;
  QPushButton* UpdateStatusBut = nullptr;
  QLabel* ModuleTypeInfoLabel = nullptr;
  TModbusInfoLabel* ModbusInfoLabel = nullptr;
  QTimer* ModbusTimer = nullptr;

  // A control of the sheets by name; std::logic_error when there is none.
  template <class Control>
  Control* Sheet(const char* name) const {
    return static_cast<Control*>(RequireChild(name, Control::staticMetaObject));
  }

  // Shows or hides the first `count` sheets of a kind's set; a production-only
  // sheet stays hidden outside production-test mode.
  void ShowTabSheetSet(int kind, int count, bool show);
  void HideAllSheetSets();
  // Runs the set-up of the module type of `code`; a word of no known type does nothing.
  void ShowModuleSheets(uint16_t code);

  void BuildControlArrays();
  void BuildPulseOutTimeArray();
  void BuildDIOControlArrays();
  void BuildAINControlArrays();
  void BuildAOTControlArrays();
  void BuildStatusLabelArray();

  // Event handlers.
  void ConnectButtClick();
  void UpdateStatusButClick();
  void ModbusTimerTimer();
  void Dec1Click();
  void Hex1Click();
  void Exit1Click();
  void About1Click();

 protected:
  void showEvent(QShowEvent* event) override;    // FormShow
  void closeEvent(QCloseEvent* event) override;  // FormClose
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* RequireChild(const char* name, const QMetaObject& type) const;
  void CreateMenus();
  void CreatePageArea();
  void FormCreate(const std::string& programFileName);
  void SetTitle(const char* title);
  QWidget* CreateDisplayBaseStrip();
  QWidget* CreateStatusColumn();
  void PlaceStatusColumn();
  QWidget* StatusColumn = nullptr;
  void BuildTabSheetSets();
  void ConnectEvents();
  void SheetShown(int page);
};

}  // namespace vyn
