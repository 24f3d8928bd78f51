#pragma once
// Shows the busy cursor for the life of the guard and puts the previous cursor
// back on every way out, exceptions included.
#include <QApplication>

namespace vyn {

class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace vyn
