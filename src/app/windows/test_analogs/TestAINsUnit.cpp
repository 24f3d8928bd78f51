#include "app/windows/test_analogs/TestAINsUnit.h"

namespace vyn {
namespace {

const TestAnalogsDesign TestAINsDesign{
    "TestAINsForm",
    "AIN",
    "",
    1,
    3,
    4,
    5,
    6,
    "Results record",
    "AINTestResultGrid",
    false,
    "$0080",
    "AINTestClearBtn",
    "AINTestCloseBtn",
    "TestAINModbusTimer",
};

}  // namespace

TTestAINsForm::TTestAINsForm(QWidget* parent) : TTestAnalogsForm(TestAINsDesign, parent) {}

}  // namespace vyn
