/*
 * Creates the named controls, layouts and channel tables from which the sheets are built.
 * Single-control factories set the object name, initial state and often a size measured from the
 * font; the column, row and matrix helpers call them repeatedly and place the results in a grid.
 * Widgets belong to the parent passed in, while button rows are returned without one and have to
 * be added to a layout. A grid is started with NewGrid, filled, and finished with CloseGrid, which
 * depends on everything already being in place.
 */
#include "app/widgets/SheetWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <type_traits>

#include "module/SerialSettings.h"

namespace vyn::sheets {

namespace {

// A minutes-and-seconds picker in which a click selects the section under the
// pointer, as the platform's time pickers do, so that typed digits replace it
// (a full section takes no more digits where the cursor merely stands in it).
class SectionSelectingTimeEdit : public QTimeEdit {
 public:
  explicit SectionSelectingTimeEdit(QWidget* parent) : QTimeEdit(QTime(0, 0, 0), parent) {
    // Mouse clicks go to the inner line edit and not to the picker, so they can be noticed only
    // through a filter installed there.
    lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The release is only observed here and still goes on to the base class. The zero-delay timer
    // runs once control is back in the event loop, and having the picker as its context drops the
    // call if the picker is destroyed first.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
      // After the edit has placed its cursor; a dragged selection stays.
      QTimer::singleShot(0, this, [this] {
        if (!lineEdit()->hasSelectedText()) setSelectedSection(currentSection());
      });
    }
    return QTimeEdit::eventFilter(watched, event);
  }
};

// Room for the widest value a box or edit shows: a 32-bit value in hexadecimal,
// whose digits may be wider than its letters.
constexpr const char* kWidestValues[] = {"$FFFFFFFF", "$00000000"};

// An empty name leaves the control unnamed, as for plain captions, so a search by object name will
// not find it.
void SetName(QWidget* widget, const QString& name) {
  if (!name.isEmpty()) widget->setObjectName(name);
}

// Measures both candidates in the widget's own font and keeps the wider, since which one wins
// depends on the font.
int ValueWidth(const QWidget* widget) {
  int width = 0;
  for (const char* value : kWidestValues)
    width = std::max(width, TextWidth(widget, QString::fromLatin1(value)));
  return width;
}

}  // namespace

int TextWidth(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

// Counts upwards from `first`: prefix "DIO", count 3, first 9 gives DIO9, DIO10, DIO11. A count of
// 0 gives an empty list.
QStringList ChannelCaptions(const QString& prefix, int count, int first) {
  QStringList captions;
  for (int n = first; n < first + count; ++n) captions << prefix + QString::number(n);
  return captions;
}

namespace {
// Keeps the table's order, so an index in a list box is also the index in the table. The branch is
// chosen at compile time and the other one is discarded, which lets one template serve both
// numbers and character strings.
template <std::size_t Count, class Item>
QStringList Items(const std::array<Item, Count>& items) {
  QStringList texts;
  for (const Item& item : items) {
    if constexpr (std::is_arithmetic_v<Item>) {
      texts << QString::number(item);
    } else {
      texts << QString::fromLatin1(item);
    }
  }
  return texts;
}
}  // namespace

QStringList BaudRateItems() { return Items(BaudRateTable); }
QStringList ParityItems() { return Items(ParityNames); }
QStringList StopBitsItems() { return Items(StopBitsNames); }

QGridLayout* NewGrid(QWidget* owner) {
  // Constructing the layout with an owner also installs it there. A widget can hold only one
  // layout, so call this once per owner.
  auto* grid = new QGridLayout(owner);
  grid->setHorizontalSpacing(kCellSpacing);
  grid->setVerticalSpacing(4);
  return grid;
}

QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  SetName(label, name);
  return label;
}

QLabel* NewValueBox(QWidget* parent, const QString& name, const QString& text) {
  auto* box = new QLabel(text, parent);
  SetName(box, name);
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setMargin(2);
  const int height = box->fontMetrics().height() + 6;
  // The size is fixed from the font in use at this moment; a longer text or a later font change
  // does not enlarge the box.
  box->setFixedSize(ValueWidth(box) + 10, height);
  return box;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  SetName(edit, name);
  edit->setFixedWidth(ValueWidth(edit) + 16);
  return edit;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  SetName(box, name);
  box->setChecked(checked);
  return box;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  SetName(button, name);
  // Inside a dialog Qt makes push buttons auto-default, so Enter could press one while the
  // operator is typing a value.
  button->setAutoDefault(false);
  return button;
}

QPushButton* NewCopyButton(QWidget* parent, const QString& name, const QString& toolTip) {
  auto* button = NewButton(parent, name, {});
  button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowRight));
  button->setToolTip(toolTip);
  const int side = button->fontMetrics().height() + 8;
  button->setFixedSize(side + 6, side);
  return button;
}

QGroupBox* NewGroup(QWidget* parent, const QString& title, const QString& name) {
  auto* group = new QGroupBox(title, parent);
  SetName(group, name);
  return group;
}

QComboBox* NewComboBox(QWidget* parent, const QString& name, const QStringList& items, int index,
                       bool editable) {
  auto* box = new QComboBox(parent);
  SetName(box, name);
  box->setEditable(editable);
  // Text typed by the operator is not added to the list, so the indexes keep matching the items
  // supplied.
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  // Must follow addItems, as an index can only select an item that is already there.
  box->setCurrentIndex(index);
  box->setMinimumContentsLength(8);
  // The width follows the eight-character minimum instead of the longest item.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return box;
}

QTimeEdit* NewTimePicker(QWidget* parent, const QString& name) {
  auto* picker = new SectionSelectingTimeEdit(parent);
  SetName(picker, name);
  // The hour has no section in this format, so only minutes and seconds can be edited.
  picker->setDisplayFormat(QStringLiteral("mm:ss"));
  return picker;
}

QDateEdit* NewDatePicker(QWidget* parent, const QString& name) {
  auto* picker = new QDateEdit(QDate::currentDate(), parent);
  SetName(picker, name);
  picker->setCalendarPopup(true);
  return picker;
}

// Builds the grid with every cell already present, then fixes its outer size from the font-based
// row height and column widths. Only column 0 is locked; the cells of columns 1 to 12 keep the
// default item flags and so stay editable.
QTableWidget* NewResultsGrid(QWidget* parent, const QString& name) {
  constexpr int kColumns = 13;
  constexpr int kRows = 11;
  auto* grid = new QTableWidget(kRows, kColumns, parent);
  SetName(grid, name);
  // The empty first entry belongs to column 0, so the label of each test column equals its logical
  // index.
  QStringList headers{QString()};
  for (int column = 1; column < kColumns; ++column) headers << QString::number(column);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  // The same height goes into the fixed grid height below, so a change here keeps all rows in
  // view.
  const int rowHeight = grid->fontMetrics().height() + 6;
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid->horizontalHeader()->setDefaultSectionSize(TextWidth(grid, QStringLiteral("-0.00000")) + 10);
  grid->setColumnWidth(0, TextWidth(grid, QStringLiteral("Stimulus")) + 14);
  const QBrush fixedBrush = grid->palette().button();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem;
      if (column == 0) {
        // Setting just this flag removes the default editable and selectable flags, so the
        // captions cannot be overtyped.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixedBrush);
      }
      grid->setItem(row, column, item);
    }
  }
  // Columns 1 to 12 can be dragged into another order; column 0 stays in front.
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsMovable(true);
  // Runs after each completed move. If column 3 is dropped in front of column 0, column 0 stands
  // at position 1 and is moved back to 0, leaving column 3 as the first test. ShownTestColumns
  // relies on this, because it takes position 0 to be the header column.
  QObject::connect(header, &QHeaderView::sectionMoved, grid, [header] {
    if (header->visualIndex(0) != 0) {
      // Without the blocker, the correcting move would emit sectionMoved and enter this handler
      // again.
      const QSignalBlocker blocker(header);
      header->moveSection(header->visualIndex(0), 0);
    }
  });
  int width = grid->frameWidth() * 2;
  for (int column = 0; column < kColumns; ++column) width += grid->columnWidth(column);
  // At most 900 pixels wide; wider contents are reached by scrolling sideways.
  grid->setFixedWidth(std::min(width, 900));
  // Adds up the rows, the column header, both frame edges and two spare pixels.
  grid->setFixedHeight(kRows * rowHeight + grid->horizontalHeader()->sizeHint().height() +
                       grid->frameWidth() * 2 + 2);
  return grid;
}

// Works in two steps: it first settles a common cell width and the captions, then places one panel
// per matrix row, each spanning all the button columns. The outer grid and the small grid inside
// each panel share width and spacing, which is what lines the buttons up with the captions.
// `table` must cover every row placed, since the row range is not checked against it.
QList<QFrame*> AddRadioMatrix(QWidget* group, QGridLayout* grid, const names::RadioTable& table,
                              const QStringList& columnCaptions, const QStringList& rowCaptions,
                              const MatrixPlacement& place, int checkedColumn) {
  // Every button column gets one cell width, in the grid and in each panel alike.
  const int indicator = group->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  // The widest caption sets the width for all columns: with a 13-pixel indicator the start is 25,
  // and a 30-pixel caption raises it to 38.
  int cellWidth = indicator + 12;
  for (const QString& caption : columnCaptions)
    cellWidth = std::max(cellWidth, TextWidth(group, caption) + 8);
  for (int column = 0; column < table.columns; ++column)
    grid->setColumnMinimumWidth(place.firstColumn + column, cellWidth);
  if (place.headerRow >= 0)
    AddCaptionRow(group, grid, place.headerRow, place.firstColumn, columnCaptions);

  // A negative count means the rest of the table: 16 rows starting from row 8 place 8 rows.
  const int rowCount = place.rowCount < 0 ? table.rows - place.firstTableRow : place.rowCount;
  QList<QFrame*> panels;
  for (int i = 0; i < rowCount; ++i) {
    const int tableRow = place.firstTableRow + i;
    const int gridRow = place.firstGridRow + i;
    // Captions are picked by table row, not by position in the block, so a block starting at table
    // row 8 begins with the ninth caption. Rows beyond the end of the list get no caption.
    if (place.captionColumn >= 0 && tableRow < rowCaptions.size())
      grid->addWidget(NewLabel(group, rowCaptions[tableRow]), gridRow, place.captionColumn);
    // Radio buttons exclude each other among siblings of one parent, so each row needs a parent of
    // its own.
    auto* panel = new QFrame(group);
    auto* row = new QGridLayout(panel);
    // Default margins would push the buttons to the right of their captions.
    row->setContentsMargins(0, 0, 0, 0);
    row->setHorizontalSpacing(kCellSpacing);
    for (int column = 0; column < table.columns; ++column) {
      auto* radio = new QRadioButton(panel);
      radio->setObjectName(table.Name(tableRow, column));
      // With the default of -1 no column matches, and the row starts with nothing checked.
      radio->setChecked(column == checkedColumn);
      row->setColumnMinimumWidth(column, cellWidth);
      row->addWidget(radio, 0, column, Qt::AlignHCenter);
    }
    grid->addWidget(panel, gridRow, place.firstColumn, 1, table.columns);
    panels << panel;
  }
  return panels;
}

void AddCaptionColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                      const QStringList& captions) {
  for (int i = 0; i < captions.size(); ++i)
    grid->addWidget(NewLabel(parent, captions[i]), firstRow + i, column);
}

void AddCaptionRow(QWidget* parent, QGridLayout* grid, int row, int firstColumn,
                   const QStringList& captions) {
  for (int i = 0; i < captions.size(); ++i)
    grid->addWidget(NewLabel(parent, captions[i]), row, firstColumn + i, Qt::AlignHCenter);
}

// The number of names decides how many boxes are made, and the returned list has the same order.
// An empty list adds nothing to the grid.
QList<QLabel*> AddValueBoxColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                                 const QStringList& names, const QString& text) {
  QList<QLabel*> boxes;
  for (int i = 0; i < names.size(); ++i) {
    boxes << NewValueBox(parent, names[i], text);
    grid->addWidget(boxes.last(), firstRow + i, column);
  }
  return boxes;
}

QList<QLineEdit*> AddEditColumn(QWidget* parent, QGridLayout* grid, int firstRow, int column,
                                const QStringList& names, const QString& text) {
  QList<QLineEdit*> edits;
  for (int i = 0; i < names.size(); ++i) {
    edits << NewEdit(parent, names[i], text);
    grid->addWidget(edits.last(), firstRow + i, column);
  }
  return edits;
}

QHBoxLayout* NewButtonRow() {
  auto* row = new QHBoxLayout;
  row->setSpacing(2 * kCellSpacing);
  return row;
}

QHBoxLayout* ButtonRow(QWidget* parent, const QList<QPair<QString, QString>>& buttons,
                       bool enabled) {
  auto* row = NewButtonRow();
  // The first of each pair becomes the object name, the second the visible caption.
  for (const auto& [name, caption] : buttons) {
    QPushButton* button = NewButton(parent, name, caption);
    button->setEnabled(enabled);
    row->addWidget(button);
  }
  // The stretch after the last button takes the spare width, which keeps the buttons together on
  // the left.
  row->addStretch(1);
  return row;
}

// The counts give the index just past the last used column and row, so the stretch goes to empty
// ones: content in rows 0 to 9 gives row 10 the stretch. Call it after the last widget is placed,
// because anything added further out later would fall into or beyond the stretched cells.
void CloseGrid(QGridLayout* grid) {
  grid->setColumnStretch(grid->columnCount(), 1);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace vyn::sheets
