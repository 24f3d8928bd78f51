/*
 * Draws a switch word as two banks of slide switches. Every measure derives from the font height,
 * so the picture grows with the font. switchRect is the one source of slot positions, and
 * paintEvent builds housing, knobs and numbers around it; sizeHint repeats the same layout sums
 * and must change with them.
 */
#include "app/sheets/config/DipSwitchPicture.h"

#include <QPainter>

namespace vyn {

namespace {

constexpr int kBanks = 2;
constexpr int kSwitches = 6;

}  // namespace

DipSwitchPicture::DipSwitchPicture(quint16 switchWord, QWidget* parent)
    : QWidget(parent), word_(switchWord) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DipSwitchPicture::setSwitchWord(quint16 word) {
  word_ = word;
  update();
}

bool DipSwitchPicture::SwitchIsOn(quint16 word, int bank, int number) {
  // Both numbers count from 1. Bank 1 switch 1 gives bit 11, bank 2 switch 1 gives 11 - 6 - 0 = 5,
  // and bank 2 switch 6 gives 0. Values outside the two banks would make the shift negative.
  const int bit = 11 - (bank - 1) * kSwitches - (number - 1);
  return (word >> bit) & 1;
}

int DipSwitchPicture::unit() const { return fontMetrics().height(); }

// Layout, in slot widths u: a caption row "ON" on top, then per bank a body of six
// slots (each u wide, 2u high) with the switch numbers under it; a gap of u between
// the banks and a margin of u/2 around.
QRect DipSwitchPicture::switchRect(int bank, int number) const {
  const int u = unit();
  const int margin = u / 2;
  const int bankWidth = kSwitches * u + u / 2;
  // With u = 16 a bank is 104 wide, so bank 2 switch 1 starts at 8 + 120 + 4 = 132. The rectangle
  // is then inset by 2 on each side, which leaves a gap between neighboring slots.
  const int left = margin + (bank - 1) * (bankWidth + u) + u / 4 + (number - 1) * u;
  const int top = margin + u + u / 4;
  return QRect(left + 2, top, u - 4, 2 * u);
}

QSize DipSwitchPicture::sizeHint() const {
  const int u = unit();
  const int bankWidth = kSwitches * u + u / 2;
  // For u = 16 this is 240 by 96: two banks of 104 plus gap and margins across; margin, caption,
  // slots, housing border, numbers and spare space down.
  return QSize(u + kBanks * bankWidth + u, u / 2 + u + 2 * u + u / 2 + u + u / 2 + u / 2);
}

void DipSwitchPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int u = unit();
  const QColor body(200, 30, 30);
  const QColor slot(60, 60, 60);
  const QColor knob(245, 245, 245);
  painter.setPen(palette().color(QPalette::Mid));
  // One pixel less each way, because a one-pixel outline is drawn just past the rectangle's right
  // and bottom edges.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  for (int bank = 1; bank <= kBanks; ++bank) {
    const QRect first = switchRect(bank, 1);
    const QRect last = switchRect(bank, kSwitches);
    // Undoes the slot inset and adds a quarter unit around the slots. For u = 16 the width comes
    // to 104, the bank width used in switchRect.
    const QRect housing(first.left() - u / 4 - 2, first.top() - u / 4,
                        last.right() - first.left() + u / 2 + 5, first.height() + u / 2);
    painter.fillRect(housing, body);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(housing.left(), housing.top() - u, housing.width(), u),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ON"));
    for (int number = 1; number <= kSwitches; ++number) {
      const QRect rect = switchRect(bank, number);
      painter.fillRect(rect, slot);
      const bool on = SwitchIsOn(word_, bank, number);
      // A 32-high slot gets a 14-high knob, starting 1 below the top for ON and 16 below it for
      // OFF.
      const QRect knobRect(rect.left() + 1, on ? rect.top() + 1 : rect.center().y() + 1,
                           rect.width() - 2, rect.height() / 2 - 2);
      painter.fillRect(knobRect, knob);
      painter.drawText(QRect(rect.left() - 2, housing.bottom() + 2, rect.width() + 4, u),
                       Qt::AlignCenter, QString::number(number));
    }
  }
}

}  // namespace vyn
