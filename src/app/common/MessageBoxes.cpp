/*
 * Shows program messages in modal boxes and turns exceptions that escape an event handler into
 * such messages.
 */
#include "app/common/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "module/Messages.h"

namespace vyn {

void InstallMessageBoxHandler() {
  SetMessageHandler([](const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), shown,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  });
}

void RunEventHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Handlers start from Qt signals, and Qt does not support exceptions passing through its
    // signal delivery, so they end here.
    ShowMessage(error.what());
  } catch (...) {
    ShowMessage("Unknown error");
  }
}

}  // namespace vyn
