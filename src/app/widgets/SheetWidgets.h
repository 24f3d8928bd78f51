#pragma once

// Small factories for the controls of the sheets and windows: each creates one control
// with its name, caption and design state, sized from the font so that the sheets
// scale with the font and the screen resolution.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "app/common/ControlNames.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QWidget;

namespace vyn::sheets {

// Horizontal gap between the cells of a channel table; the radio panels use the same
// gap so that their buttons stand under the column captions.
inline constexpr int kCellSpacing = 6;

// Pixel width of `text` in the widget's font.
int TextWidth(const QWidget* widget, const QString& text);

// "AIN1" .. "AIN8" and the like.
QStringList ChannelCaptions(const QString& prefix, int count, int first = 1);

// The items of the baud-rate, parity and stop-bits lists, in index order.
QStringList BaudRateItems();
QStringList ParityItems();
QStringList StopBitsItems();

QGridLayout* NewGrid(QWidget* owner);
QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name = {});
// A sunken, fixed-size text box for a live value (a static text of the module units).
QLabel* NewValueBox(QWidget* parent, const QString& name, const QString& text = {});
// A one-line entry wide enough for a 32-bit value in hexadecimal ("$FFFFFFFF").
QLineEdit* NewEdit(QWidget* parent, const QString& name, const QString& text = {});
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& text = {},
                       bool checked = false);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text);
// A caption-less button showing an arrow, for copying a value into the cell beside it.
QPushButton* NewCopyButton(QWidget* parent, const QString& name, const QString& toolTip);
QGroupBox* NewGroup(QWidget* parent, const QString& title, const QString& name = {});
QComboBox* NewComboBox(QWidget* parent, const QString& name, const QStringList& items, int index,
                       bool editable);
// Minutes-and-seconds time picker, at 00:00.
QTimeEdit* NewTimePicker(QWidget* parent, const QString& name);
// Date picker with a calendar, at today's date.
QDateEdit* NewDatePicker(QWidget* parent, const QString& name);
// "Analog test results": 13 columns by 11 rows; column 0 is a fixed header column,
// columns 1 to 12 hold one test each, editable and movable.
QTableWidget* NewResultsGrid(QWidget* parent, const QString& name);

// Where a radio matrix goes in a grid layout. One panel per matrix row carries that
// row's buttons, so checking a button unchecks only the other buttons of its row.
struct MatrixPlacement {
  int headerRow = 0;      // grid row of the column captions, -1 for none
  int firstGridRow = 1;   // grid row of the first matrix row placed
  int captionColumn = 0;  // grid column of the row captions, -1 for none
  int firstColumn = 1;    // grid column of the first button column
  int firstTableRow = 0;  // first matrix row placed
  int rowCount = -1;      // matrix rows placed, -1 for all from firstTableRow
};

// Adds the buttons of `table` to `group` (captions and panels are direct children of
// the group). `checkedColumn` >= 0 checks that column in every row placed. Returns the
// row panels.
QList<QFrame*> AddRadioMatrix(QWidget* group, QGridLayout* grid, const names::RadioTable& table,
                              const QStringList& columnCaptions, const QStringList& rowCaptions,
                              const MatrixPlacement& place, int checkedColumn = -1);

// Column of labels (row captions) from grid row `firstRow` down.
void AddCaptionColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                      const QStringList& captions);
// Row of labels (column captions) from grid column `firstColumn` right, centred.
void AddCaptionRow(QWidget* parent, QGridLayout* grid, int row, int firstColumn,
                   const QStringList& captions);

// Column of value boxes or edits named `names`, from grid row `firstRow` down.
QList<QLabel*> AddValueBoxColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                                 const QStringList& names, const QString& text = {});
QList<QLineEdit*> AddEditColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                                const QStringList& names, const QString& text = {});

// A row for buttons, kept to the left, with room between the buttons.
QHBoxLayout* NewButtonRow();
// A button row holding one button per (name, caption), all enabled or all disabled.
QHBoxLayout* ButtonRow(QWidget* parent, const QList<QPair<QString, QString>>& buttons,
                       bool enabled);

// Lets the last grid column and row take the spare room, so the content stays compact.
void CloseGrid(QGridLayout* grid);

}  // namespace vyn::sheets
