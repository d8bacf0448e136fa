#include "platform/qt/list_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/qt/cell_text.h"
#include "platform/qt/column_fitter.h"
#include "platform/qt/icons.h"

namespace nomina {
namespace {

constexpr int kWidestList = 1200;
// Until a jump counts the rows, the thumb only tells the top, the bottom and between.
constexpr int kScrollRange = 100;

class PageModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  const ListPage& page() const { return page_; }

  // Row by row rather than by a reset, which would forget the columns' widths.
  void Show(const ListPage& page) {
    const int before = rowCount({});
    const int after = static_cast<int>(page.rows.size());
    if (after > before) beginInsertRows({}, before, after - 1);
    if (after < before) beginRemoveRows({}, after, before - 1);
    const bool same_headings = page.columns == page_.columns;
    page_ = page;
    if (after > before) endInsertRows();
    if (after < before) endRemoveRows();
    const int last_column = columnCount({}) - 1;
    if (after > 0) emit dataChanged(index(0, 0), index(after - 1, last_column));
    // Most pages only bring other rows, and the headings would be painted for nothing.
    if (!same_headings) emit headerDataChanged(Qt::Horizontal, 0, last_column);
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(page_.rows.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(page_.columns.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole) return Alignment(index.column());
    if (role != Qt::DisplayRole) return {};
    const auto& cells = page_.rows[static_cast<std::size_t>(index.row())];
    return Qs(cells[static_cast<std::size_t>(index.column())]).replace('\n', ' ');
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return Alignment(section);
    if (role != Qt::DisplayRole) return {};
    return HeadingOf(page_.columns[static_cast<std::size_t>(section)]);
  }

 private:
  QVariant Alignment(int column) const {
    const bool numeric = page_.columns[static_cast<std::size_t>(column)].numeric;
    return ((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter).toInt();
  }

  ListPage page_;
};

class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 private:
  // No cell shows a focus of its own: the row is what is chosen.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    DrawGrid(*painter, option);
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    const bool highlighted = option.state.testFlag(QStyle::State_Selected);
    // With several lists in a window, the strong highlight is in the one that takes the keys.
    const bool strong = highlighted && option.widget->window()->focusWidget() == option.widget;
    if (highlighted)
      painter->fillRect(cell, strong ? option.palette.highlight() : QColor{0xD5E2F1});

    QString text = index.data().toString();
    if (text.isEmpty()) return;
    if (!text_ || text_->font() != option.font) text_.emplace(option.font);
    const bool is_number = (index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0;
    const QRect room = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
    int width = text_->WidthOf(text);
    if (width > room.width()) {
      // Part of a number would read as another number.
      text = is_number ? "###" : option.fontMetrics.elidedText(text, Qt::ElideRight, room.width());
      width = text_->WidthOf(text);
    }
    // Placed by hand, since a cell's text is one line that fits: laying it out in its rectangle
    // costs most of a list's painting.
    const QFontMetrics& font = option.fontMetrics;
    const int left = is_number ? room.right() + 1 - width : room.left();
    const int baseline = room.top() + (room.height() - font.height()) / 2 + font.ascent();
    painter->setPen(option.palette.color(strong ? QPalette::HighlightedText : QPalette::Text));
    text_->Draw(*painter, QPoint{left, baseline}, text);
  }

  // The cell's right and bottom edges, in the colour of the style's grid laid on the list's.
  // Filled rather than stroked as the table would draw them, which costs a fifth of its painting.
  static void DrawGrid(QPainter& painter, const QStyleOptionViewItem& option) {
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(
        option.widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    const QColor row = option.palette.color(QPalette::Base);
    const auto mix = [&](int over, int under) {
      return (over * grid.alpha() + under * (255 - grid.alpha()) + 127) / 255;
    };
    const QColor line{
        mix(grid.red(), row.red()), mix(grid.green(), row.green()), mix(grid.blue(), row.blue())};
    const QRect& rect = option.rect;
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), line);
    painter.fillRect(rect.left(), rect.bottom(), rect.width() - 1, 1, line);
  }

  mutable std::optional<CellText> text_;
};

class PageTable : public QTableView {
 public:
  explicit PageTable(EventSink send) : send_{std::move(send)} {}

  QSize sizeHint() const override { return preferred; }
  QSize minimumSizeHint() const override { return {240, 110}; }
  // Only the user scrolls sideways, and the page always fits.
  void scrollTo(const QModelIndex&, ScrollHint) override {}

  QSize preferred;
  std::function<void()> on_resize;

 private:
  void resizeEvent(QResizeEvent* event) override {
    if (on_resize) on_resize();
    QTableView::resizeEvent(event);
  }

  void SendClick(Event::Kind kind, const QMouseEvent& mouse) {
    const QModelIndex cell = indexAt(mouse.pos());
    if (!cell.isValid()) return send_({Event::Kind::Focused});
    send_({.kind = kind,
           .number = cell.row(),
           .column = cell.column(),
           .with_shift = mouse.modifiers().testFlag(Qt::ShiftModifier)});
  }

  void mousePressEvent(QMouseEvent* mouse) override { SendClick(Event::Kind::RowClicked, *mouse); }
  void mouseDoubleClickEvent(QMouseEvent* mouse) override {
    if (mouse->button() == Qt::LeftButton) SendClick(Event::Kind::RowDoubleClicked, *mouse);
  }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}

  void wheelEvent(QWheelEvent* wheel) override {
    if (wheel->angleDelta().y() == 0) return QTableView::wheelEvent(wheel);
    constexpr int kAnglePerRow = 40;
    turned_ -= wheel->angleDelta().y();
    const int rows = turned_ / kAnglePerRow;
    turned_ %= kAnglePerRow;
    if (rows != 0) send_({.kind = Event::Kind::Scrolled, .number = rows});
  }

  void keyPressEvent(QKeyEvent* key) override {
    constexpr int kStep = 80;
    const int step = key->key() == Qt::Key_Left ? -kStep : key->key() == Qt::Key_Right ? kStep : 0;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step);
  }

  EventSink send_;
  int turned_ = 0;
};

class ListView : public ControlView {
 public:
  ListView(const Control& control, QWidget* parent, EventSink send)
      : send_{std::move(send)},
        widget_{new QWidget{parent}},
        table_{new PageTable{send_}},
        model_{new PageModel{table_}},
        header_{new GroupedHeader{control.page.columns}},
        bar_{new QScrollBar{Qt::Vertical}},
        menu_{new QMenu{widget_}},
        capacity_{static_cast<int>(control.height)} {
    auto* line = new QHBoxLayout{widget_};
    line->setContentsMargins({});
    line->setSpacing(0);
    line->addWidget(table_);
    line->addWidget(bar_);
    widget_->setFocusProxy(table_);

    model_->Show({.columns = control.page.columns});
    SetUpTable();
    fitter_ = new ColumnFitter{*header_, control.page.columns};
    model_->Show(control.page);
    fitter_->Widen(control.page);
    const int width = fitter_->needed_width() + 4;
    const int sideways_bar =
        width > kWidestList ? table_->horizontalScrollBar()->sizeHint().height() : 0;
    // Other rows have longer numbers, and should not push the last column out of sight.
    const int room_to_grow =
        static_cast<int>(std::ranges::count(control.page.columns, true, &ListColumn::numeric)) *
        table_->fontMetrics().horizontalAdvance("0.000");
    const int asked =
        static_cast<int>(control.width) * table_->fontMetrics().horizontalAdvance('0');
    const int least = asked > 0 ? std::min(asked, kWidestList) : 420;
    table_->preferred = {
        std::clamp(width + room_to_grow, least, kWidestList),
        header_->sizeHint().height() + capacity_ * row_height() + sideways_bar + 4};
    Connect();
  }

  QWidget* widget() const override { return widget_; }

  void Show(const Control& control, const Window& window) override {
    const ListPage& page = control.page;
    if (page != model_->page()) {
      model_->Show(page);
      fitter_->Widen(page);
      // Laid out now: left to the painting, it asks for a second painting of the whole page.
      table_->doItemsLayout();
    }
    table_->selectionModel()->setCurrentIndex(
        model_->index(page.highlight, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    PlaceThumb();

    offers_.clear();
    for (const int id : page.menu) {
      const Control& button = *window.controls()[static_cast<std::size_t>(id)];
      if (Window::Usable(button)) offers_.push_back({id, Qs(button.text), button.icon});
    }
  }

  // The table is what takes the focus, so it bears the name; the frame around it has none.
  void Name(const QString& name) override {
    if (table_->accessibleName() != name) table_->setAccessibleName(name);
  }

  bool CatchUp() override {
    const int room = std::max(table_->viewport()->height() / row_height(), 1);
    if (!table_->isVisible() || std::exchange(capacity_, room) == room) return false;
    send_({.kind = Event::Kind::Resized, .number = room});
    return true;
  }

 private:
  struct Offer {
    int button;
    QString caption;
    Icon icon;
  };

  int row_height() const { return table_->fontMetrics().height() + 7; }

  void SetUpTable() {
    table_->setHorizontalHeader(header_);
    table_->setModel(model_);
    table_->setItemDelegate(new CellDelegate{table_});
    table_->setFocusPolicy(Qt::TabFocus);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setShowGrid(false);  // Each cell draws its own edges.
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(row_height());
    header_->setDefaultSectionSize(header_->minimumSectionSize());
  }

  void Connect() {
    table_->on_resize = [this] { fitter_->Spread(table_->viewport()->width()); };
    QObject::connect(header_, &QHeaderView::sectionClicked, [this](int column) {
      const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
      send_({.kind = Event::Kind::HeaderClicked,
             .column = column,
             .with_shift = held.testFlag(Qt::ShiftModifier),
             .with_control = held.testFlag(Qt::ControlModifier)});
    });
    QObject::connect(table_, &QWidget::customContextMenuRequested, [this](QPoint place) {
      menu_->clear();
      for (const Offer& offer : offers_) {
        menu_->addAction(IconOf(offer.icon), offer.caption, [this, id = offer.button] {
          send_({Event::Kind::Pressed, id});
        });
      }
      if (!offers_.empty()) menu_->popup(table_->viewport()->mapToGlobal(place));
    });
    QObject::connect(bar_, &QScrollBar::actionTriggered, [this](int action) { Scroll(action); });
    // Dragged, the thumb goes where the user takes it, and the rows follow when it is let go.
    QObject::connect(bar_, &QScrollBar::sliderReleased, [this] { Jump(); });
    // Back where the page is, should the screen have moved none.
    QObject::connect(
        bar_, &QScrollBar::sliderReleased, widget_, [this] { PlaceThumb(); }, Qt::QueuedConnection);
  }

  void Scroll(int action) {
    const auto by = [&](int rows) { send_({.kind = Event::Kind::Scrolled, .number = rows}); };
    const auto to = [&](KeyCode end) { send_({.kind = Event::Kind::Key, .key = end}); };
    const int moved = bar_->sliderPosition() - bar_->value();
    switch (action) {
      case QScrollBar::SliderSingleStepAdd: return by(1);
      case QScrollBar::SliderSingleStepSub: return by(-1);
      case QScrollBar::SliderPageStepAdd: return by(capacity_);
      case QScrollBar::SliderPageStepSub: return by(-capacity_);
      case QScrollBar::SliderToMinimum: return to(KeyCode::Home);
      case QScrollBar::SliderToMaximum: return to(KeyCode::End);
      case QScrollBar::SliderMove:
        if (bar_->isSliderDown() || moved == 0) return;
        // The wheel over the bar steps as over the rows; a place chosen further off is a jump.
        if (std::abs(moved) <= capacity_) return by(moved);
        return Jump();
      default: return;
    }
  }

  void Jump() {
    if (bar_->maximum() == 0) return;
    const auto way = static_cast<double>(bar_->sliderPosition()) / bar_->maximum();
    send_({.kind = Event::Kind::Jumped, .number = static_cast<int>(std::lround(way * kWholeWay))});
  }

  // Once the rows are counted, the thumb is as long as the page and stands where the page does.
  void PlaceThumb() {
    if (bar_->isSliderDown()) return;
    const ListPage& page = model_->page();
    const int rows = static_cast<int>(page.rows.size());
    if (page.row_count >= 0) {
      bar_->setRange(0, std::max(page.row_count - rows, 0));
      bar_->setPageStep(std::max(rows, 1));
      bar_->setValue(page.rows_above);
      return;
    }
    bar_->setRange(0, page.more_above || page.more_below ? kScrollRange : 0);
    bar_->setPageStep(kScrollRange / 10);
    bar_->setValue(!page.more_above ? 0 : page.more_below ? kScrollRange / 2 : kScrollRange);
  }

  EventSink send_;
  QWidget* widget_;
  PageTable* table_;
  PageModel* model_;
  GroupedHeader* header_;
  ColumnFitter* fitter_ = nullptr;
  QScrollBar* bar_;
  QMenu* menu_;
  int capacity_;
  std::vector<Offer> offers_;
};

}  // namespace

std::unique_ptr<ControlView> MakeListView(const Control& control, QWidget* parent, EventSink send) {
  return std::make_unique<ListView>(control, parent, std::move(send));
}

}  // namespace nomina
