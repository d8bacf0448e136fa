/*
 * Sets a list's column widths from what the cells hold. Widen measures a page and raises the
 * needed widths, which never shrink, then calls Spread to share out what the list has beyond their
 * sum. Once the user drags a column, Spread changes nothing and Widen only enlarges columns that
 * have become too narrow.
 */
#include "platform/qt/column_fitter.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>

namespace nomina {
namespace {

constexpr int kCellMargins = 2 * kCellPadding + 2;
constexpr int kWidestText = 360;

bool HoldsProse(const ListColumn& column) { return !column.numeric && column.width >= 20; }

}  // namespace

ColumnFitter::ColumnFitter(GroupedHeader& header, const std::vector<ListColumn>& columns)
    : QObject{&header}, header_{header}, columns_{columns}, needed_(columns.size()) {
  // resizeSection emits this signal too, so fitting_ must be set around the fitter's own calls, or
  // they would count as a drag.
  connect(&header, &QHeaderView::sectionResized, this, [this](int column) {
    // The last column stretches by itself.
    if (!fitting_ && column + 1 < header_.count()) dragged_ = true;
  });
}

int ColumnFitter::needed_width() const {
  return std::accumulate(needed_.begin(), needed_.end(), 0);
}

void ColumnFitter::Widen(const ListPage& page) {
  if (!text_ || text_->font() != header_.font()) text_.emplace(header_.font());
  std::vector<int> widths;
  for (const ListColumn& column : page.columns) {
    int content = 0;
    for (const auto& cells : page.rows) {
      // widths.size() is the index of the column being measured, as its width is pushed last.
      content = std::max(content, text_->WidthOf(QString::fromStdString(cells[widths.size()])));
    }
    if (!column.numeric) content = std::min(content, kWidestText);
    widths.push_back(std::max(content, text_->WidthOf(HeadingOf(column))) + kCellMargins);
  }
  for (const GroupedHeader::Span& span : header_.spans()) {
    const auto first = widths.begin() + span.first;
    const int lacking =
        text_->WidthOf(span.title) + kCellMargins - std::accumulate(first, first + span.count, 0);
    *(first + span.count - 1) += std::max(lacking, 0);
  }

  const QScopedValueRollback not_the_user{fitting_, true};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (widths[i] <= needed_[i]) continue;
    needed_[i] = widths[i];
    const int column = static_cast<int>(i);
    if (dragged_ && header_.sectionSize(column) < widths[i])
      header_.resizeSection(column, widths[i]);
  }
  Spread(list_width_);
}

// Spare room first brings the columns towards their pictures' widths, so that they keep still as
// the rows change. The rest goes to those of names and descriptions.
void ColumnFitter::Spread(int list_width) {
  list_width_ = list_width;
  if (dragged_) return;
  const int character = header_.fontMetrics().horizontalAdvance('0');
  std::vector<int> lacking;
  for (const ListColumn& column : columns_) {
    const int full = std::min(static_cast<int>(column.width) * character, kWidestText);
    lacking.push_back(std::max(full + kCellMargins - needed_[lacking.size()], 0));
  }
  const int all_lacking = std::accumulate(lacking.begin(), lacking.end(), 0);
  const int spare = std::max(list_width - needed_width(), 0);
  // With 30 and 50 lacking, a spare 40 is shared as 15 and 25; a spare 100 gives 30 and 50 and
  // leaves 20 for prose.
  const int shared = std::min(spare, all_lacking);
  const int of_prose = static_cast<int>(std::ranges::count_if(columns_, HoldsProse));

  const QScopedValueRollback not_the_user{fitting_, true};
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // shared is 0 whenever all_lacking is, so this test also prevents a division by zero. Rounding
    // down never hands out more than is spare.
    const int share = shared == 0 ? 0 : lacking[i] * shared / all_lacking;
    const int rest = HoldsProse(columns_[i]) ? (spare - shared) / of_prose : 0;
    header_.resizeSection(static_cast<int>(i), needed_[i] + share + rest);
  }
}

}  // namespace nomina
