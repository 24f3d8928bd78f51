#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>

#include "app/window/SheetTable.h"

// A page control with the 18 sheets, built once for the tests of one suite. The tests
// only read it, except where a test restores what it changed.
class SheetsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    pages_ = std::make_unique<QTabWidget>();
    vyn::BuildSheets(*pages_);
  }
  static void TearDownTestSuite() { pages_.reset(); }

  static QTabWidget* pages() { return pages_.get(); }
  static QWidget* sheet(const char* name) {
    return pages_->findChild<QWidget*>(QString::fromLatin1(name));
  }
  template <class T>
  static T* control(const QString& name) {
    return pages_->findChild<T*>(name);
  }

 private:
  static inline std::unique_ptr<QTabWidget> pages_;
};
