#pragma once

#include <QWidget>

namespace vyn {

// Picture of a module's DIP-switch setting: two banks of six slide switches, numbered
// 1 to 6 under each bank, a switch drawn up for ON and down for OFF. The setting is a
// switch word: bits 11 to 6 are bank 1 switches 1 to 6, bits 5 to 0 bank 2 switches
// 1 to 6; a set bit is ON.
class DipSwitchPicture : public QWidget {
  Q_OBJECT

 public:
  DipSwitchPicture(quint16 switchWord, QWidget* parent = nullptr);

  quint16 switchWord() const { return word_; }
  void setSwitchWord(quint16 word);

  // Bank 1 or 2, switch 1 to 6.
  static bool SwitchIsOn(quint16 word, int bank, int number);
  // Slot of one switch in widget coordinates; the knob fills its upper or lower half.
  QRect switchRect(int bank, int number) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int unit() const;  // switch slot width, from the font

  quint16 word_;
};

}  // namespace vyn
