// The program block: creates the windows and the results data module in order
// and runs the event loop until the main window closes.
#include <QApplication>
#include <QFileInfo>
#include <memory>

#include "app/FormVYNConfigure.h"
#include "app/MessageBoxes.h"
#include "app/UnitVYN_General.h"
#include "app/sheets/FormVYNPulsedOut.h"
#include "app/sheets/TestAINsUnit.h"
#include "app/sheets/TestAOTsUnit.h"
#include "comms/QJCOMM.h"
#include "results/VYN_Database.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vyn::InitDpiScale();
  vyn::InstallMessageBoxHandler();
  vyn::SetMessageBeepHook([] { QApplication::beep(); });
  QGuiApplication::setApplicationDisplayName(QStringLiteral("cfg_708K_V1.09"));

  // argv[0] as started: a link keeps its own name.
  const std::string programFileName =
      QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  vyn::TForm_VYNConfigure form(programFileName);
  // The other windows belong to the application, not to the main window, so that
  // their controls never answer a look-up of the main window's controls by name.
  vyn::TForm_VYNPulsedOut pulsedOut;
  vyn::DataModule_Results = std::make_unique<vyn::TDataModule_Results>();
  vyn::TTestAINsForm testAINs;
  vyn::TTestAOTsForm testAOTs;
  vyn::ScaleFormForDpi(&testAINs);
  vyn::ScaleFormForDpi(&testAOTs);

  form.show();
  const int status = QApplication::exec();
  vyn::DataModule_Results.reset();
  return status;
}
