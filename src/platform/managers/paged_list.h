#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/managers/window_manager.h"

namespace nomina {

struct Column {
  std::string heading;
  Source value;
  Picture picture;
  std::string group;  // The heading over this column and its neighbours of the same group.
  std::optional<Field> sorted_by;  // For a column that shows no field of its own.
};

// What every list does with the keys, the wheel and the mouse. Where its rows come from is left to
// the kind of list.
class PagedList : public Component {
 public:
  bool TakeEvent(const Event& event) override;

  const std::vector<Column>& columns() const { return columns_; }
  const ListPage& page() const { return page_; }
  bool empty() const { return page_.rows.empty(); }

 protected:
  PagedList(WindowManager& window, const ControlName& name, std::vector<Column> columns);

  // Moves the page over the rows, and answers by how many it did.
  virtual int Scroll(int rows) = 0;
  virtual void ShowFirst() = 0;
  virtual void ShowLast() = 0;
  // Shows, from its first row, the page that lies about that fraction of the way down the rows.
  virtual void ShowNear(double fraction) = 0;
  // Fills the page again for a new capacity, keeping the highlighted row.
  virtual void Refill() = 0;
  // The highlight stands on another row, or on none.
  virtual void TakeNewSelection() = 0;

  void Highlight(int row);
  // Gives the list the focus; false when what was typed elsewhere is refused.
  bool TakeFocus();
  int size() const { return static_cast<int>(page_.rows.size()); }

  WindowManager& window_;
  Control& control_;
  ListPage& page_;
  int capacity_;

 private:
  bool TakeKey(KeyCode key);

  std::vector<Column> columns_;
};

}  // namespace nomina
