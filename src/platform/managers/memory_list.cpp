/*
 * Pages through rows held in memory. `first_` is the index of the row at the top of the page and
 * the page's highlight counts from there, so the two together give the place in the list. Every
 * move ends in ShowFrom, which limits `first_` and formats the page anew; its callers then settle
 * the highlight.
 */
#include "platform/managers/memory_list.h"

#include <algorithm>
#include <cmath>

namespace nomina {

MemoryList::MemoryList(WindowManager& window, const ControlName& name, std::vector<Column> columns,
                       Handler on_highlight)
    : PagedList{window, name, std::move(columns)}, on_highlight_{std::move(on_highlight)} {}

// Doesn't run the highlight's handler, even though another row may now stand at the highlighted
// place.
void MemoryList::SetRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  Refill();
}

std::optional<std::size_t> MemoryList::highlighted() const {
  if (page_.highlight < 0) return std::nullopt;
  return static_cast<std::size_t>(first_ + page_.highlight);
}

void MemoryList::MoveTo(std::size_t row) {
  Reveal(static_cast<int>(row));
  TakeNewSelection();
}

bool MemoryList::TakeEvent(const Event& event) {
  return (event.control == control_.id && on_event && on_event(event)) ||
         PagedList::TakeEvent(event);
}

// Returns the rows really moved, which the ends can cut short: from `first_` 2, a scroll of -5
// gives -2.
int MemoryList::Scroll(int rows) {
  const int before = first_;
  ShowFrom(first_ + rows);
  return first_ - before;
}

// With 100 rows and a page of 10, a fraction of 0.5 puts row 45 on top. Needs rows, as the clamp
// below would otherwise have an upper bound under its lower one.
void MemoryList::ShowNear(double fraction) {
  const auto beyond_page = static_cast<double>(std::ssize(rows_) - capacity_);
  const int row = static_cast<int>(std::lround(fraction * beyond_page));
  ShowFrom(row);
  page_.highlight = std::clamp(row - first_, 0, size() - 1);
  TakeNewSelection();
}

void MemoryList::Refill() { Reveal(static_cast<int>(highlighted().value_or(0))); }

void MemoryList::TakeNewSelection() {
  if (on_highlight_) on_highlight_(window_);
}

// Scrolls no further than it must: on a page of 10 from row 0, row 14 makes `first_` 5 and the
// highlight 9. Without rows, `row` becomes -1 and so does the highlight.
void MemoryList::Reveal(int row) {
  row = std::min(row, static_cast<int>(rows_.size()) - 1);
  ShowFrom(std::clamp(first_, row - capacity_ + 1, row));
  page_.highlight = row - first_;
}

void MemoryList::ShowFrom(int first) {
  const int count = static_cast<int>(rows_.size());
  first_ = std::clamp(first, 0, std::max(count - capacity_, 0));
  page_.rows.clear();
  for (int i = first_; i < std::min(count, first_ + capacity_); ++i) {
    std::vector<std::string>& cells = page_.rows.emplace_back();
    for (const Column& column : columns()) {
      // The cells filled so far give the column's index; `at` throws for a row with fewer values
      // than there are columns.
      cells.push_back(column.picture.Format(rows_[static_cast<std::size_t>(i)].at(cells.size())));
    }
  }
  page_.more_above = first_ > 0;
  page_.more_below = first_ + size() < count;
  page_.rows_above = first_;
  page_.row_count = count;
}

Item PlainList(const std::string& name, const std::vector<Column>& columns,
               const Handler& on_highlight) {
  Item list = Item{ControlKind::List}.Named(name).Lines(8);
  // Copies the name, columns and handler, which are references here and may be gone when the
  // window asks for its component.
  list.behaviour.component = [=](WindowManager& window) {
    return std::make_unique<MemoryList>(window, name, columns, on_highlight);
  };
  return list;
}

}  // namespace nomina
