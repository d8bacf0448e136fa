#include "platform/qt/list_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/qt/grouped_header.h"
#include "platform/qt/icons.h"

namespace nomina {
namespace {

constexpr int kCellMargins = 14;
constexpr int kWidestText = 360;
constexpr int kWidestList = 1200;
// The number of rows is never counted, so the thumb only tells the top, the bottom and between.
constexpr int kScrollRange = 100;

QString HeadingOf(const ListColumn& column) {
  if (column.mark == SortMark::None) return Qs(column.heading);
  return Qs(column.heading) + (column.mark == SortMark::Ascending ? " ▲" : " ▼");
}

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
    page_ = page;
    if (after > before) endInsertRows();
    if (after < before) endRemoveRows();
    const int last_column = columnCount({}) - 1;
    if (after > 0) emit dataChanged(index(0, 0), index(after - 1, last_column));
    emit headerDataChanged(Qt::Horizontal, 0, last_column);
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
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;  // The row is what is chosen, not a cell.
    // With several lists in a window, the strong highlight is in the one that takes the keys.
    if (option->widget->window()->focusWidget() != option->widget) {
      option->palette.setColor(QPalette::Highlight, QColor{0xD5E2F1});
      option->palette.setColor(QPalette::HighlightedText, option->palette.color(QPalette::Text));
    }
    // Part of a number would read as another number.
    const bool too_wide =
        option->fontMetrics.horizontalAdvance(option->text) + 6 > option->rect.width();
    if (too_wide && option->displayAlignment.testFlag(Qt::AlignRight)) option->text = "###";
  }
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
        capacity_{static_cast<int>(control.height)},
        needed_(control.page.columns.size()) {
    auto* line = new QHBoxLayout{widget_};
    line->setContentsMargins({});
    line->setSpacing(0);
    line->addWidget(table_);
    line->addWidget(bar_);
    widget_->setFocusProxy(table_);

    model_->Show({.columns = control.page.columns});
    SetUpTable();
    model_->Show(control.page);
    WidenColumns();
    const int width = std::accumulate(needed_.begin(), needed_.end(), 4);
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
      WidenColumns();
    }
    table_->setAccessibleName(Qs(control.status.empty() ? window.title : control.status));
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
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setDefaultSectionSize(row_height());
    header_->setDefaultSectionSize(header_->minimumSectionSize());
  }

  void Connect() {
    table_->on_resize = [this] { SpreadColumns(); };
    QObject::connect(header_, &QHeaderView::sectionResized, widget_, [this](int column) {
      // The last column stretches by itself.
      if (!fitting_ && column + 1 < header_->count()) dragged_ = true;
    });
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
    QObject::connect(
        bar_, &QScrollBar::sliderReleased, widget_, [this] { PlaceThumb(); }, Qt::QueuedConnection);
  }

  void Scroll(int action) {
    const auto by = [&](int rows) { send_({.kind = Event::Kind::Scrolled, .number = rows}); };
    const auto to = [&](KeyCode end) { send_({.kind = Event::Kind::Key, .key = end}); };
    const int thumb = bar_->sliderPosition();
    switch (action) {
      case QScrollBar::SliderSingleStepAdd: return by(1);
      case QScrollBar::SliderSingleStepSub: return by(-1);
      case QScrollBar::SliderPageStepAdd: return by(capacity_);
      case QScrollBar::SliderPageStepSub: return by(-capacity_);
      default:
        if (thumb == 0) return to(KeyCode::Home);
        if (thumb == kScrollRange) return to(KeyCode::End);
        if (thumb != bar_->value()) by(thumb - bar_->value());
    }
  }

  void PlaceThumb() {
    if (bar_->isSliderDown()) return;
    const ListPage& page = model_->page();
    bar_->setMaximum(page.more_above || page.more_below ? kScrollRange : 0);
    bar_->setValue(!page.more_above ? 0 : page.more_below ? kScrollRange / 2 : kScrollRange);
  }

  // Columns grow to what they have had to show, and otherwise stay as the user left them.
  void WidenColumns() {
    const QScopedValueRollback not_the_user{fitting_, true};
    const QFontMetrics font = table_->fontMetrics();
    const ListPage& page = model_->page();
    std::vector<int> widths;
    for (const ListColumn& column : page.columns) {
      int content = 0;
      for (const auto& cells : page.rows) {
        content = std::max(content, font.horizontalAdvance(Qs(cells[widths.size()])));
      }
      if (!column.numeric) content = std::min(content, kWidestText);
      widths.push_back(std::max(content, font.horizontalAdvance(HeadingOf(column))) + kCellMargins);
    }
    for (const GroupedHeader::Span& span : header_->spans()) {
      const auto first = widths.begin() + span.first;
      const int lacking = font.horizontalAdvance(span.title) + kCellMargins -
                          std::accumulate(first, first + span.count, 0);
      *(first + span.count - 1) += std::max(lacking, 0);
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
      if (widths[i] <= needed_[i]) continue;
      needed_[i] = widths[i];
      const int column = static_cast<int>(i);
      const bool last = i + 1 == widths.size();
      header_->resizeSection(
          column, last ? widths[i] : std::max(widths[i], header_->sectionSize(column)));
    }
    SpreadColumns();
  }

  // Spare room first brings the columns towards their pictures' widths, so that they keep still as
  // the rows change. The rest goes to the longest text.
  void SpreadColumns() {
    if (dragged_) return;
    const QScopedValueRollback not_the_user{fitting_, true};
    const std::vector<ListColumn>& columns = model_->page().columns;
    const int character = table_->fontMetrics().horizontalAdvance('0');
    std::vector<int> lacking;
    for (const ListColumn& column : columns) {
      const int full = std::min(static_cast<int>(column.width) * character, kWidestText);
      lacking.push_back(std::max(full + kCellMargins - needed_[lacking.size()], 0));
    }
    const int all_lacking = std::accumulate(lacking.begin(), lacking.end(), 0);
    const int spare = std::max(
        table_->viewport()->width() - std::accumulate(needed_.begin(), needed_.end(), 0), 0);
    const int shared = std::min(spare, all_lacking);
    const auto longest = std::ranges::max_element(
        columns, {}, [](const ListColumn& column) { return column.numeric ? 0 : column.width; });
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const int share = shared == 0 ? 0 : lacking[i] * shared / all_lacking;
      const int rest = &columns[i] == &*longest && !longest->numeric ? spare - shared : 0;
      header_->resizeSection(static_cast<int>(i), needed_[i] + share + rest);
    }
  }

  EventSink send_;
  QWidget* widget_;
  PageTable* table_;
  PageModel* model_;
  GroupedHeader* header_;
  QScrollBar* bar_;
  QMenu* menu_;
  int capacity_;
  std::vector<int> needed_;
  bool fitting_ = false;
  bool dragged_ = false;  // The user has set a column's width.
  std::vector<Offer> offers_;
};

}  // namespace

std::unique_ptr<ControlView> MakeListView(const Control& control, QWidget* parent, EventSink send) {
  return std::make_unique<ListView>(control, parent, std::move(send));
}

}  // namespace nomina
