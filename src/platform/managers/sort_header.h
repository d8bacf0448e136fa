#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/database/view.h"
#include "platform/managers/paged_list.h"

namespace nomina {

// The order that the user gives a list in place of a tab's own.
//
// A click on a heading goes from ascending to descending to none, and with Ctrl or Shift adds to
// the columns already chosen; F6 and F7 do the same for one column. That lasts until another tab
// comes forward. Shift and a click on the first row replaces the tab's order until the window
// closes.
class SortHeader {
 public:
  SortHeader(const std::vector<Column>& columns, ListPage& page)
      : columns_{&columns}, page_{&page} {}

  // Whether the list's event asks for another order.
  static bool Concerns(const Event& event);
  void TakeEvent(const Event& event);
  void TakeTab(std::size_t tab);

  // Empty while the tab's own is in force.
  std::vector<SortField> order() const;
  // Has the tab's locator, which was declared as `declared`, ask for the field that now leads.
  void SetLocatorFromSort(WindowManager& window, const Item& declared, const Field& leading) const;

 private:
  struct Choice {
    std::size_t column;
    bool descending = false;
  };

  std::optional<Field> FieldOf(std::size_t column) const;
  std::vector<Choice> InForce() const;
  void Click(std::size_t column, bool adds);
  void Step(int step);
  void Mark();

  // Pointers, so that a list can put back the order that it had.
  const std::vector<Column>* columns_;
  ListPage* page_;
  std::size_t tab_ = 0;
  std::vector<Choice> clicked_;
  std::map<std::size_t, Choice> replaced_;  // By tab.
};

}  // namespace nomina
