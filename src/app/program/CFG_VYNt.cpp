// The program block: creates the results data module and the main window with the
// program's other windows, and runs the event loop until the main window closes.
#include <QApplication>
#include <QFileInfo>

#include "app/common/MessageBoxes.h"
#include "app/common/UnitVYN_General.h"
#include "app/window/FormVYNConfigure.h"
#include "comms/QJCOMM.h"
#include "comms/TimerSlack.h"
#include "results/VYN_Database.h"

int main(int argc, char* argv[]) {
  vyn::SetTimerSlack();  // before any thread starts, so that every thread has it
  QApplication application(argc, argv);
  vyn::InitDpiScale();
  vyn::InstallMessageBoxHandler();
  vyn::SetMessageBeepHook([] { QApplication::beep(); });

  // argv[0] as started: a link keeps its own name.
  const std::string programFileName =
      QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  // Opens no database until a connect probes it.
  vyn::TDataModule_Results DataModule_Results;
  vyn::TForm_VYNConfigure form(programFileName, DataModule_Results);
  form.show();
  return QApplication::exec();
}
