#include "app/windows/test_analogs/TestAOTsUnit.h"

namespace vyn {
namespace {

const TestAnalogsDesign TestAOTsDesign{
    "TestAOTsForm",
    "AOT",
    "$4000, $8000, $C000",
    NoColumn,
    3,
    1,
    2,
    4,
    "Measured results",
    "AOTTestResultGrid",
    true,
    "5%",
    "AOTTestClearBtn",
    "AOTTestCloseBtn",
    "TestAOTModbusTimer",
};

}  // namespace

TTestAOTsForm::TTestAOTsForm(QWidget* parent) : TTestAnalogsForm(TestAOTsDesign, parent) {}

}  // namespace vyn
