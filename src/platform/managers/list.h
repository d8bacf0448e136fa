// How a list over a table is declared. `BrowseClass` runs it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/managers/paged_list.h"

namespace nomina {

// The fields that a list holds at one value. A row inserted from the list starts with them.
class Range {
 public:
  struct Bound {
    Field field;
    Source value;
  };

  Range() = default;
  // The value is taken when the list opens.
  Range(const Field& field, Source value) : bounds_{{field, std::move(value)}} {}
  // The children of the row in the parent's buffer. Where the window lists the parent too, the list
  // follows its highlighted row, and is empty and takes no insert when there is none.
  Range(const Relation& relation);

  const std::vector<Bound>& bounds() const { return bounds_; }
  // Whether the row in the buffer lies within it, compared as the database compares.
  bool Holds() const;
  const Table* parent() const { return parent_; }
  // That of a range of children; null for any other.
  const Relation* relation() const { return relation_ ? &*relation_ : nullptr; }

 private:
  std::vector<Bound> bounds_;
  const Table* parent_ = nullptr;
  std::optional<Relation> relation_;
};

// The entry in which the user types where to go: the first field of the order that the range leaves
// free. It is named after that field, and otherwise shows the highlighted row's value. A DropList
// without a field can take its place.
Item Locator(std::string prompt, const Field& field, Picture picture);

// One tab of a list. With a key and no locator, what is typed in the list itself locates.
struct SortOrder {
  std::string tab;
  std::optional<Key> key;
  std::optional<Item> locator;
  Items beside;  // Further controls on the tab.
  Range range;   // On this tab alone, besides the list's.
};

struct ListDeclaration {
  bool has_tabs() const { return orders.size() > 1 || !orders.front().tab.empty(); }

  // Which of the window's lists it is, from 1 to 3; its controls are named accordingly.
  int number = 1;
  const Table& table;
  std::string status;
  // What assistive technology calls it: by default its status or, without one, the window's title
  // for the first list and the table's for the others.
  std::string accessible_name;
  Range range;
  // Fields that its condition, rather than its range, holds at one value. The buffer has them as it
  // has the range's: while the list has no row, and in a row inserted from it.
  std::vector<Range::Bound> primed;
  // Asked with each row in the buffer. An SQL condition is cheaper: see BrowseClass::Restrict.
  Condition filter;
  std::vector<SortOrder> orders;
  // Runs with each row in the buffer before its columns are read, to fetch what they show.
  std::function<void()> each_row;
  std::vector<Column> columns;
  std::size_t lines = 12;
  // The least, in characters, where the first page says too little of the rows to come.
  std::size_t width = 0;
  bool sortable = false;  // By its columns: see SortHeader.

  // With a form the list has insert, change and delete buttons.
  Procedure form;
  std::array<std::string, 3> captions{"&Insertar", "&Cambiar", "&Borrar"};
  // Only the first list has a select button, shown while the window selects, unless this names one
  // that is always shown.
  std::string select_caption = "&Seleccionar";
  std::string shown_select;
  Items buttons;  // Further ones, after those.

  // Before the form, with the row in the buffer and the request that the form will get; false opens
  // nothing.
  std::function<bool(WindowManager&, Request)> before_form;
  // After a completed form, with the buffers as it left them and before the list is read again.
  std::function<void(WindowManager&, Request)> after_form;
  // The highlight stands on another row, which is in the buffer, or on none.
  Handler on_highlight;
};

// The names of a list's controls.
struct ListNames {
  static ListNames Of(int number);
  const std::string& ButtonFor(Request update) const { return updates.at(update - InsertRecord); }

  std::string list;
  std::string sheet;
  std::array<std::string, 3> updates;  // Insert, change, delete.
};

// A sheet with a tab for each order, and in it the list and its buttons. A list whose only order
// names no tab has no sheet, so that several can share one.
Item List(ListDeclaration declaration);
// The declaration of the window's first list among these items; null where they hold none.
const ListDeclaration* FirstList(const Items& items);

}  // namespace nomina
