/*
 * Checks the translation of module register words into display texts and module kinds. Hardware
 * and scale codes each yield a main text and a separate tail, and the status texts for input and
 * output channels combine those parts differently. Unknown codes give a fixed message or -1 in
 * place of an error.
 */
#include <gtest/gtest.h>

#include "module/ModuleCodes.h"
#include "module/RegisterMap.h"

namespace vyn {
namespace {

// The high byte selects voltage (0x11) or current (0x01), the low byte the wiring. The wiring text
// brings its own comma and blank, so kind and wiring can simply be joined, and it is empty when
// the code is unknown.
TEST(HardwareConfigText, KnownCodesAndTheRest) {
  const struct {
    uint16_t code;
    const char* kind;
    const char* wiring;
  } cases[] = {
      {0x1101, "Voltage", ", single-ended"},
      {0x1102, "Voltage", ", differential"},
      {0x0101, "Current", ", single-ended"},
      {0x0102, "Current", ", differential"},
      {0x0000, "Hardware configuration not set.", ""},
      {0x0103, "Hardware configuration not set.", ""},
      {0xFFFF, "Hardware configuration not set.", ""},
  };
  for (const auto& c : cases) {
    const HardwareConfigTexts texts = HardwareConfigText(c.code);
    EXPECT_EQ(texts.kind, c.kind) << std::hex << c.code;
    EXPECT_EQ(texts.wiring, c.wiring) << std::hex << c.code;
  }
}

// Only an exact code has a range. 0x1104 has a valid high byte and 0x0001 a valid low byte, yet
// both read "Scale not set". Voltage ranges have an empty suffix, since source and sink apply to
// current alone.
TEST(ScaleCodeText, NineCodesHaveARange) {
  const struct {
    uint16_t code;
    const char* range;
    const char* suffix;
  } cases[] = {
      {0x1101, "0 to 5V", ""},           {0x1102, "0 to 10V", ""},
      {0x1103, "1 to 5V", ""},           {0x0101, "0 to 10mA", ", source"},
      {0x0102, "0 to 20mA", ", source"}, {0x0103, "4 to 20mA", ", source"},
      {0x0201, "0 to 10mA", ", sink"},   {0x0203, "4 to 20mA", ", sink"},
      {0xFFFF, "Scale not set", ""},     {0x0000, "Scale not set", ""},
      {0x1104, "Scale not set", ""},     {0x1100, "Scale not set", ""},
      {0x0301, "Scale not set", ""},     {0x0001, "Scale not set", ""},
  };
  for (const auto& c : cases) {
    const ScaleCodeTexts texts = ScaleCodeText(c.code);
    EXPECT_EQ(texts.range, c.range) << std::hex << c.code;
    EXPECT_EQ(texts.suffix, c.suffix) << std::hex << c.code;
  }
}

// Version and serial texts are the words' hex digits, zero-padded, with the serial's high word
// first. In a revision the high byte gives two hex digits around a point and the low byte is a
// character code: 0x1241 is "1.2" followed by 0x41, "A".
TEST(IdentityTexts, FromTheBoardIdentityWords) {
  EXPECT_EQ(FirmwareVersionText(0x0105), "01.05");
  EXPECT_EQ(FirmwareVersionText(0x0000), "00.00");
  EXPECT_EQ(FirmwareVersionText(0xABCD), "AB.CD");
  EXPECT_EQ(BoardRevisionText(0x1241), "1.2A");
  EXPECT_EQ(BoardRevisionText(0x1200), "1.2") << "a low byte of 0 adds nothing";
  EXPECT_EQ(BoardRevisionText(0x0000), "0.0");
  EXPECT_EQ(BoardRevisionText(0xF0E9), "F.0\xC3\xA9") << "a Latin-1 character comes out as UTF-8";
  EXPECT_EQ(BoardSerialText(0x0000, 0x1241), "00001241");
  EXPECT_EQ(BoardSerialText(0x0012, 0x00AB), "001200AB");
}

// Inputs show the wiring but leave out source or sink; outputs do the reverse. The same code
// 0x0203 therefore ends in ", sink" for AOT3 but not for AIN8.
TEST(StatusTexts, AnalogChannelsAndHardware) {
  EXPECT_EQ(AINHardwareStatusText(0x1101), "Voltage, single-ended");
  EXPECT_EQ(AINHardwareStatusText(0x0102), "Current, differential");
  EXPECT_EQ(AINHardwareStatusText(0), "Hardware configuration not set.");
  EXPECT_EQ(AOTHardwareStatusText(0x0101), "Current");
  EXPECT_EQ(AINChannelStatusText(1, 0x1102), "AIN1: 0 to 10V");
  EXPECT_EQ(AINChannelStatusText(8, 0x0203), "AIN8: 4 to 20mA") << "no source/sink suffix";
  EXPECT_EQ(AINChannelStatusText(2, 0), "AIN2: Scale not set");
  EXPECT_EQ(AOTChannelStatusText(3, 0x0203), "AOT3: 4 to 20mA, sink");
  EXPECT_EQ(AOTChannelStatusText(1, 0x1101), "AOT1: 0 to 5V");
}

TEST(ModuleKindOf, TheThreeWordsAndNoOther) {
  EXPECT_EQ(ModuleKindOf(ModuleTypeDIO), KindDIO);
  EXPECT_EQ(ModuleKindOf(ModuleTypeAIN), KindAIN);
  EXPECT_EQ(ModuleKindOf(ModuleTypeAOT), KindAOT);
  // -1 marks an unknown module type, so the result must be checked before it serves as an index.
  for (uint16_t other : {0x0000, 0x0401, 0x0102, 0xFFFF}) EXPECT_EQ(ModuleKindOf(other), -1);
}

}  // namespace
}  // namespace vyn
