#pragma once

#include <QHeaderView>
#include <vector>

#include "platform/window/control.h"

namespace nomina {

// With its sort mark.
QString HeadingOf(const ListColumn& column);

// Column headings, with a second tier over the columns that belong to a group.
class GroupedHeader : public QHeaderView {
 public:
  // Neighbouring columns under one heading.
  struct Span {
    int first;
    int count;
    QString title;
  };

  explicit GroupedHeader(const std::vector<ListColumn>& columns);

  const std::vector<Span>& spans() const { return spans_; }
  QSize sizeHint() const override;

 private:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int column) const override;
  void paintSection(QPainter* painter, const QRect& rect, int column) const override;
  void paintEvent(QPaintEvent* event) override;

  std::vector<Span> spans_;
};

}  // namespace nomina
