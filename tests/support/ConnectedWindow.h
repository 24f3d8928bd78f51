#pragma once
// The start of a room's behaviour test: a main window connected to a simulated module,
// the operator's messages recorded, a scratch results database, and helpers to read
// what the module was asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "app/window/SheetRooms.h"

namespace vyn::test {

class ConnectedWindowTest : public testing::Test {
 protected:
  // A module of `type` on `line`, and a window connected to it on the same settings.
  void Connect(uint16_t type, const vynsim::LineSettings& line = {},
               const std::string& program = "vyn708k") {
    module = std::make_unique<SimulatedModule>(type, 100, line);
    form = NewForm(program);
    SelectLine(line);
    form->ConnectButtClick();
    ASSERT_EQ(form->Session.ModuleTypeCode, type);
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    module->sim.clearRequests();
  }
  // The Connect sheet set to `line` (the next connect uses it).
  void SelectLine(const vynsim::LineSettings& line) {
    SelectItem(*form, "BaudRateBox", std::to_string(line.baudRate).c_str());
    SelectItem(*form, "ParityBox", ParityNames[line.parity]);
    SelectItem(*form, "StopBitsBox", line.stopBits == 2 ? "2" : "1");
  }
  void ShowPage(int page) {
    form->PageControl_VYN->setCurrentIndex(page);
    ASSERT_EQ(form->PageControl_VYN->currentIndex(), page);
  }
  TSheetRooms& rooms() { return form->Rooms(); }
  std::vector<vynsim::LoggedRequest> requests() const { return module->sim.requests(); }

  static constexpr const char* ParityNames[3] = {"None", "Odd", "Even"};

  MessageRecorder recorder;
  ResultsDatabase database;
  std::unique_ptr<SimulatedModule> module;
  std::unique_ptr<TestForm> form;
};

// One request as the tests name it: function code, 1-based first number, item count.
struct Asked {
  int function;
  int number;
  int count;
  bool operator==(const Asked&) const = default;
};

inline Asked AskedOf(const vynsim::LoggedRequest& request) {
  return {request.function, request.address + 1, request.count};
}

inline std::vector<Asked> AskedOf(const std::vector<vynsim::LoggedRequest>& requests) {
  std::vector<Asked> asked;
  for (const vynsim::LoggedRequest& request : requests) asked.push_back(AskedOf(request));
  return asked;
}

inline void PrintTo(const Asked& a, std::ostream* os) {
  *os << "fn" << a.function << " @" << a.number << " x" << a.count;
}

// The values of the first request of `function` at `number`; empty when there is none.
inline std::vector<uint16_t> WrittenAt(const std::vector<vynsim::LoggedRequest>& requests,
                                       int function, int number) {
  for (const vynsim::LoggedRequest& request : requests) {
    if (request.function == function && request.address + 1 == number) return request.values;
  }
  return {};
}

// Index of the first request equal to `asked` from `from` on, or -1.
inline int IndexOf(const std::vector<vynsim::LoggedRequest>& requests, const Asked& asked,
                   int from = 0) {
  for (int i = from; i < static_cast<int>(requests.size()); ++i) {
    if (AskedOf(requests[i]) == asked) return i;
  }
  return -1;
}

constexpr Asked TypeRead{4, 195, 1};

}  // namespace vyn::test
