/*
 * Builds column headings and paints them in one or two tiers. The constructor gathers neighbouring
 * columns of one group into spans; the height and both painting steps then read those spans.
 * Sections under a span keep to the lower half, so the titles painted afterwards have the upper
 * half to themselves.
 */
#include "platform/qt/grouped_header.h"

#include <QPainter>
#include <algorithm>

namespace nomina {

QString HeadingOf(const ListColumn& column) {
  if (column.mark == SortMark::None) return QString::fromStdString(column.heading);
  return QString::fromStdString(column.heading) +
         (column.mark == SortMark::Ascending ? " ▲" : " ▼");
}

GroupedHeader::GroupedHeader(const std::vector<ListColumn>& columns) : QHeaderView{Qt::Horizontal} {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& group = columns[i].group;
    if (group.empty()) continue;
    // Only neighbours share a span: groups A, A, B, A give three, starting at columns 0, 2 and 3
    // with counts 2, 1 and 1.
    if (i == 0 || columns[i - 1].group != group) {
      spans_.push_back({static_cast<int>(i), 0, QString::fromStdString(group)});
    }
    ++spans_.back().count;
  }
  setHighlightSections(false);
  setStretchLastSection(true);
  setSectionsClickable(true);
}

QSize GroupedHeader::sizeHint() const {
  return {0, (fontMetrics().height() + 8) * (spans_.empty() ? 1 : 2)};
}

// A blank on each side sets a heading over its cells' padded text.
void GroupedHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int column) const {
  QHeaderView::initStyleOptionForIndex(option, column);
  option->text = " " + option->text + " ";
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int column) const {
  const bool grouped = std::ranges::any_of(spans_, [&](const Span& span) {
    return column >= span.first && column < span.first + span.count;
  });
  // An ungrouped column keeps the full height, even beside grouped ones.
  QHeaderView::paintSection(painter, rect.adjusted(0, grouped ? height() / 2 : 0, 0, 0), column);
}

void GroupedHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  QPainter painter{viewport()};
  for (const Span& span : spans_) {
    const int last = span.first + span.count - 1;
    const int left = sectionViewportPosition(span.first);
    QStyleOptionHeader option;
    initStyleOption(&option);
    // Measured from the sections' present places, so a title follows sideways scrolling and
    // changed widths.
    option.rect = {left, 0, sectionViewportPosition(last) + sectionSize(last) - left, height() / 2};
    option.text = span.title;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  }
}

}  // namespace nomina
