#pragma once

#include <optional>
#include <vector>

#include "platform/qt/cell_text.h"
#include "platform/qt/grouped_header.h"

namespace nomina {

// The room on each side of a cell's text.
inline constexpr int kCellPadding = 6;

// Keeps each column at least as wide as its heading and as all that it has had to show. Until the
// user drags a column, it also shares out the list's spare width.
class ColumnFitter : public QObject {
 public:
  ColumnFitter(GroupedHeader& header, const std::vector<ListColumn>& columns);

  void Widen(const ListPage& page);
  void Spread(int list_width);
  int needed_width() const;

 private:
  GroupedHeader& header_;
  std::vector<ListColumn> columns_;
  std::optional<CellText> text_;
  std::vector<int> needed_;
  int list_width_ = 0;
  bool fitting_ = false;
  bool dragged_ = false;
};

}  // namespace nomina
