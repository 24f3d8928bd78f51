// The DIP-switch pictures: which switch a word sets, that the picture draws it so, and
// that each configuration sheet shows the setting its wiring needs.

#include <QImage>

#include "SheetsFixture.h"
#include "app/sheets/config/DipSwitchPicture.h"

namespace {

using vyn::DipSwitchPicture;

// A switch word with the twelve switch states it stands for. The arrays read from switch 1 to
// switch 6, so index 0 is switch 1.
struct WordCase {
  quint16 word;
  std::array<bool, 6> bank1;
  std::array<bool, 6> bank2;
};

// The word is read from bit 11 downwards, first bank 1 and then bank 2. 0x06DB is 0110 1101 1011
// in binary; cut into sixes it gives 011011 and 011011, the two rows listed for it.
const WordCase kWords[] = {
    {0x0000, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {0x06DB, {0, 1, 1, 0, 1, 1}, {0, 1, 1, 0, 1, 1}},
    {0x0924, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}},
    {0x0249, {0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1}},
    {0x0DB6, {1, 1, 0, 1, 1, 0}, {1, 1, 0, 1, 1, 0}},
    {0x0800, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // bit 11: bank 1 switch 1
    {0x0001, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}},  // bit 0: bank 2 switch 6
    {0xF000, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // bits above 11 show nothing
};

// Banks and switches count from 1 as in DipSwitchPicture, hence the subtraction. A `number`
// outside 1 to 6 would read past the array.
bool Expected(const WordCase& c, int bank, int number) {
  return (bank == 1 ? c.bank1 : c.bank2)[number - 1];
}

TEST(DipSwitchPicture, ReadsBanksAndSwitchesFromTheWord) {
  for (const WordCase& c : kWords)
    for (int bank = 1; bank <= 2; ++bank)
      for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(DipSwitchPicture::SwitchIsOn(c.word, bank, number), Expected(c, bank, number))
            << std::hex << c.word << " bank " << bank << " switch " << number;
}

// The knob is the light part of a switch slot: in its upper half for ON.
TEST(DipSwitchPicture, DrawsEachSwitchUpForOnAndDownForOff) {
  for (const WordCase& c : kWords) {
    DipSwitchPicture picture(c.word);
    // The widget is never shown, so no layout gives it a size; it is set here before the picture
    // is grabbed and the slots are measured.
    picture.resize(picture.sizeHint());
    const QImage image = picture.grab().toImage();
    // Slots are measured in logical pixels but the image holds device pixels. At a ratio of 2, the
    // point (10, 20) is read at (20, 40).
    const qreal ratio = image.devicePixelRatio();
    for (int bank = 1; bank <= 2; ++bank) {
      for (int number = 1; number <= 6; ++number) {
        const QRect slot = picture.switchRect(bank, number);
        // The samples lie a quarter of the height in from each end. For a slot from 0 to 39 with
        // height 40, these are 10 and 29.
        const QPoint upper(slot.center().x(), slot.top() + slot.height() / 4);
        const QPoint lower(slot.center().x(), slot.bottom() - slot.height() / 4);
        const int upperLight = qGray(image.pixel(upper * ratio));
        const int lowerLight = qGray(image.pixel(lower * ratio));
        // Only the two brightnesses are compared, so the colours may change as long as the knob
        // stays lighter than the rest of its slot.
        EXPECT_EQ(upperLight > lowerLight, Expected(c, bank, number))
            << std::hex << c.word << " bank " << bank << " switch " << number;
      }
    }
  }
}

// Each output sheet has two pictures, which must show the same word. Image6 and Image7 are on
// different sheets than their numbers suggest, so the sheet is checked as well.
TEST_F(SheetsTest, EachConfigurationSheetPicturesItsSwitchWord) {
  const std::tuple<const char*, const char*, quint16> pictures[] = {
      {"Image1", "S_VinputSheet", 0x0000}, {"Image2", "D_VinputSheet", 0x0000},
      {"Image3", "S_IinputSheet", 0x06DB}, {"Image4", "D_IinputSheet", 0x0924},
      {"Image5", "VoutputSheet", 0x0249},  {"Image7", "VoutputSheet", 0x0249},
      {"Image6", "IoutputSheet", 0x0DB6},  {"Image8", "IoutputSheet", 0x0DB6},
  };
  for (const auto& [name, sheetName, word] : pictures) {
    SCOPED_TRACE(name);
    auto* picture = control<DipSwitchPicture>(name);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(sheet(sheetName)->isAncestorOf(picture));
    EXPECT_EQ(picture->switchWord(), word);
  }
}

}  // namespace
