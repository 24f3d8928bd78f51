// The Dec/Hex switch and the show and parse routines on real controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "WindowTestSupport.h"
#include "app/common/ValueRows.h"

namespace vyn {
namespace {

using namespace test;

// Covers the choice between decimal and hex and the routines that write numbers to controls and
// read them back. The menu items and tool buttons are two views of one setting,
// Session.DisplayHex, so using either has to update both. The show routines take the base as an
// argument, while the parse routines recognise hex by its leading $.
TEST(DisplayBase, MenuAndButtonsSwitchTogether) {
  auto form = NewForm();
  form->HexButton->click();
  EXPECT_TRUE(form->Session.DisplayHex);
  EXPECT_TRUE(form->Hex1->isChecked());
  EXPECT_FALSE(form->Dec1->isChecked());
  EXPECT_FALSE(form->DecButton->isChecked());

  form->Dec1->trigger();
  EXPECT_FALSE(form->Session.DisplayHex);
  EXPECT_TRUE(form->Dec1->isChecked());
  EXPECT_FALSE(form->Hex1->isChecked());
  EXPECT_TRUE(form->DecButton->isChecked());
  EXPECT_FALSE(form->HexButton->isChecked());

  form->Hex1->trigger();
  form->Hex1->trigger();  // clicking the ticked item again keeps it ticked
  EXPECT_TRUE(form->Hex1->isChecked());
  EXPECT_TRUE(form->HexButton->isChecked());
}

TEST(ValueRows, ShowAndReadBackOnControls) {
  QLabel a, b;
  QLineEdit c, d;
  const std::vector<QLabel*> labels = {&a, &b};
  const uint16_t words[] = {1000, 65535};
  ShowWordValues(labels, words, 2, true);
  EXPECT_EQ(a.text(), "$03E8");
  EXPECT_EQ(b.text(), "$FFFF");
  ShowWordValues(labels, words, 1, false);
  EXPECT_EQ(a.text(), "1000");
  EXPECT_EQ(b.text(), "$FFFF") << "only Count controls change";

  const std::vector<QLineEdit*> edits = {&c, &d};
  // The lowest 16-bit value. In hex it is widened to 32 bits with its sign, giving $FFFF8000 and
  // not $8000, so parsing returns -32768 instead of 32768.
  const int16_t small[] = {-32768, 5};
  ShowSmallIntValues(edits, small, 2, true);
  EXPECT_EQ(c.text(), "$FFFF8000");
  int32_t back[2] = {};
  EXPECT_TRUE(ParseSignedWords(edits, back));
  EXPECT_EQ(back[0], -32768);
  EXPECT_EQ(back[1], 5);
  d.setText("70000");
  EXPECT_FALSE(ParseUnsignedWords(edits, back));
  // The slot held 5 from the signed parse, so 0 shows that a value that does not fit, here 70000
  // against a limit of 65535, clears its slot.
  EXPECT_EQ(back[1], 0);
}

}  // namespace
}  // namespace vyn
