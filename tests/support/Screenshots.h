#pragma once
// Screenshots for looking at what a test built: PNG files in the folder that
// $VYN_SCREENSHOT_DIR names. A screenshot test skips when the variable is not set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace vyn::test {

// The folder, made when missing; empty when VYN_SCREENSHOT_DIR is not set.
inline QString ScreenshotDir() {
  const QString dir = qEnvironmentVariable("VYN_SCREENSHOT_DIR");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

// Saves `widget` as <folder>/<name>.png, after the layouts have followed the latest
// texts, and reports a file that cannot be written as a failure.
inline void SaveScreenshot(QWidget& widget, const QString& name) {
  QApplication::processEvents();
  const QString path = QDir(ScreenshotDir()).filePath(name + ".png");
  EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

}  // namespace vyn::test

// In a test body or SetUp: ends the test as skipped when no screenshot folder is named.
#define SKIP_WITHOUT_SCREENSHOT_DIR()                \
  if (::vyn::test::ScreenshotDir().isEmpty()) {      \
    GTEST_SKIP() << "VYN_SCREENSHOT_DIR is not set"; \
  }
