#pragma once
// The main window: menus, the Dec/Hex strip, the page control with the sheets of
// every module type, the "Module Detected" status panel and the poll timer. It owns
// the module session and what the sheets share, and forwards its events to the
// sheets' rooms; each room wires its own controls.
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/StatusPanel.h"

class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class QToolButton;

namespace vyn {

class TDataModule_Results;
class TSheetSets;
struct TConnectionContext;
struct TProgramWindows;
struct TSheetRooms;

class TForm_VYNConfigure : public QMainWindow {
  Q_OBJECT

 public:
  // `programFileName` decides the production-test mode and the brand; the results
  // go through `results`, which outlives the window.
  TForm_VYNConfigure(const std::string& programFileName, TDataModule_Results& results,
                     QWidget* parent = nullptr);
  ~TForm_VYNConfigure() override;

  ModuleSession Session;
  ModuleSettings Settings;
  TStatusPanel StatusPanel;

  QAction* Exit1 = nullptr;
  QAction* Dec1 = nullptr;
  QAction* Hex1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* About1 = nullptr;
  QToolButton* HexButton = nullptr;
  QToolButton* DecButton = nullptr;
  QTabWidget* PageControl_VYN = nullptr;
  QTimer* ModbusTimer = nullptr;

  TSheetSets& SheetSets() { return *sheetSets_; }
  TSheetRooms& Rooms() { return *rooms_; }
  TProgramWindows& Windows() { return *windows_; }

  // A control of the sheets by name; std::logic_error when there is none.
  template <class Control>
  Control* Sheet(const char* name) const {
    return static_cast<Control*>(RequireChild(name, Control::staticMetaObject));
  }

  // Shows the values of the sheet in front again, in the current base: the same
  // routine that runs when that sheet comes to the front.
  void RefreshForDisplayBase();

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
  QWidget* CreateDisplayBaseStrip();
  void CreatePageArea();
  void PlaceStatusColumn();
  void FormCreate(const std::string& programFileName, TDataModule_Results& results);
  void SetTitle(const char* title);
  void SelectDisplay(bool hex);
  void ConnectEvents();

  QWidget* statusColumn_ = nullptr;
  std::unique_ptr<TSheetSets> sheetSets_;
  std::unique_ptr<TConnectionContext> connection_;
  std::unique_ptr<TProgramWindows> windows_;
  std::unique_ptr<TSheetRooms> rooms_;
};

}  // namespace vyn
