// The analog output test window: the stimulus written to the outputs each second, the
// value expected on each output's range, and the pass boxes within the tolerance.
#include "TestWindowFixture.h"

namespace vyn {
namespace {

using namespace test;

// Two parameterized suites drive the analog output window against a simulated output module,
// typing each case into the window's edits while its modal loop runs. The first runs the timer
// handler by hand and compares the eight expected-value texts with the requests the module logged.
// The second types one measured value into the result grid and reads that channel's pass box. The
// module is connected before the window opens, and results leave the callback through captured
// variables.
struct OutputStimulusCase {
  const char* stimulus;
  const char* expected;             // on a 0 to 10V output
  std::optional<uint16_t> written;  // to every output at the tick, or nothing
};

class OutputStimulus : public TestWindowFixture,
                       public testing::WithParamInterface<OutputStimulusCase> {};

TEST_P(OutputStimulus, IsWrittenAtEachTickAndGivesTheExpectedValue) {
  const OutputStimulusCase& c = GetParam();
  Connect(ModuleTypeAOT);
  TTestAOTsForm& window = OutputWindow();
  std::vector<vynsim::LoggedRequest> requests;
  OpenModally(window, [&] {
    window.TestStimEdit->setText(c.stimulus);
    // Drops what connecting and opening the window put in the log, so that the list taken after
    // the tick shows what the tick itself sent.
    module->sim.clearRequests();
    window.TestModbusTimerTimer();
    requests = module->sim.requests();
  });
  // The codes 0x4000 to 0xC000 span the range: 0x6000 is a quarter of the way, 2.5 on 0 to 10V,
  // and 0 lies half a span below the low end, hence -5.
  EXPECT_EQ(Texts(window.ExRes), std::vector<std::string>(8, c.expected));
  if (c.written) {
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, 16);
    EXPECT_EQ(requests[0].address, RegScaledOutputs - 1);
    EXPECT_EQ(requests[0].values, std::vector<uint16_t>(8, *c.written));
    // holdingRegister takes the register number, while the address in the request is one lower.
    EXPECT_EQ(module->sim.holdingRegister(8), *c.written);
  } else {
    EXPECT_TRUE(requests.empty()) << "nothing is written";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputStimulus,
                         testing::Values(OutputStimulusCase{"8000", "5", 0x8000},
                                         OutputStimulusCase{"4000", "0", 0x4000},
                                         OutputStimulusCase{"c000", "10", 0xC000},
                                         OutputStimulusCase{"6000", "2.5", 0x6000},
                                         OutputStimulusCase{"0", "-5", 0x0000},
                                         // Its own "$" makes "$$8000": no number.
                                         OutputStimulusCase{"$8000", "", std::nullopt},
                                         // Beyond $FFFF: no code is sent, so none is expected.
                                         OutputStimulusCase{"10000", "", std::nullopt},
                                         OutputStimulusCase{"", "", std::nullopt},
                                         OutputStimulusCase{"5 V", "", std::nullopt}));

struct ToleranceCase {
  const char* stimulus;
  // A percentage is taken of the upper end of the range, not of the expected value: 5% is 0.5 on 0
  // to 10V, so 5.5 still passes against 5, and 1 on 4 to 20mA, so 19 passes against 20. A plain
  // number is in the output's own unit. The limits count as within, and an empty tolerance passes
  // nothing.
  const char* tolerance;
  int channel;  // 1: 0 to 10V, 2: 4 to 20mA
  const char* measured;
  bool passes;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) {
  *os << c.stimulus << " +-" << c.tolerance << " ch" << c.channel << " " << c.measured;
}

class OutputTolerance : public TestWindowFixture,
                        public testing::WithParamInterface<ToleranceCase> {};

TEST_P(OutputTolerance, TicksTheBoxWhenTheMeasuredValueLiesWithin) {
  const ToleranceCase& c = GetParam();
  Connect(ModuleTypeAOT);
  // Puts channel 2 on 4 to 20mA before the window opens; channel 1 keeps the range the module
  // starts with.
  module->sim.setInputRegister(RegScales + 1, 0x0203);
  TTestAOTsForm& window = OutputWindow();
  bool ticked = false;
  OpenModally(window, [&] {
    window.TestStimEdit->setText(c.stimulus);
    window.TolEdit->setText(c.tolerance);
    window.ResultGrid->item(c.channel - 1, 0)->setText(c.measured);
    // Read straight after the grid text is set, with no tick in between, so the box has to follow
    // the edit itself.
    ticked = window.PassChk[c.channel - 1]->isChecked();
  });
  EXPECT_EQ(ticked, c.passes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputTolerance,
                         testing::Values(ToleranceCase{"8000", "5%", 1, "5.5", true},
                                         ToleranceCase{"8000", "5%", 1, "5.51", false},
                                         ToleranceCase{"8000", "5%", 1, "4.5", true},
                                         ToleranceCase{"8000", "0.2", 1, "4.8", true},
                                         ToleranceCase{"8000", "0.2", 1, "4.7", false},
                                         ToleranceCase{"8000", "", 1, "5", false},
                                         ToleranceCase{"8000", "5%", 1, "", false},
                                         ToleranceCase{"C000", "5%", 2, "19", true},
                                         ToleranceCase{"C000", "5%", 2, "21", true},
                                         ToleranceCase{"C000", "5%", 2, "21.01", false},
                                         ToleranceCase{"10000", "5%", 1, "5", false}));

}  // namespace
}  // namespace vyn
