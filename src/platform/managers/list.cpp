/*
 * Turns the declaration of a list into the items a window is built from: the tabs or a locator
 * line, then the list control and its buttons. List reads names, content and buttons from the
 * declaration before moving it into shared ownership, from which the control's component factory
 * makes a BrowseClass. The buttons keep the list's number and find the running list by it when
 * pressed.
 */
#include "platform/managers/list.h"

#include <algorithm>
#include <iterator>

#include "platform/managers/browse_class.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

Items ControlsOf(const SortOrder& order) {
  // The locator goes before the further controls; an order with neither gives no line at all,
  // rather than an empty one.
  Items line = order.beside;
  if (order.locator) line.insert(line.begin(), *order.locator);
  return line.empty() ? Items{} : Items{Line(std::move(line))};
}

Item TabOf(const SortOrder& order) { return Tab(order.tab, ControlsOf(order)); }

Items ButtonsOf(const ListDeclaration& list) {
  const int number = list.number;
  Items buttons;
  if (number == 1 || !list.shown_select.empty()) {
    // Captures the number and not the declaration, which is a reference that List moves from
    // before any button can be pressed.
    const auto select = [number](WindowManager& window) { ListOf(window, number).Select(); };
    buttons.push_back(
        Button(SelectButtonOf(list), list.select_caption, select).WithIcon(Icon::Accept));
  }
  constexpr std::array kIcons{Icon::Insert, Icon::Change, Icon::Delete};
  // Without a form the loop ends at once. The index ties request, name, caption and icon together,
  // so the four arrays must keep the same order.
  for (std::size_t i = 0; list.form && i < kUpdateRequests.size(); ++i) {
    const auto update = [=](WindowManager& window) {
      ListOf(window, number).Ask(kUpdateRequests[i]);
    };
    buttons.push_back(
        Button(ListNames::Of(number).updates[i], list.captions[i], update).WithIcon(kIcons[i]));
  }
  std::ranges::copy(list.buttons, std::back_inserter(buttons));
  return buttons;
}

}  // namespace

Range::Range(const Relation& relation)
    : parent_{&relation.parent_key().table()}, relation_{relation} {
  for (const Field& field : relation.fields()) {
    // The size before the push is the index of the parent's key field: the relation's first field
    // meets key field 0, the second key field 1.
    bounds_.push_back({field, relation.parent_key().fields()[bounds_.size()]});
  }
}

// True for a range without bounds. Values that aren't equal still match when SameText accepts
// their texts.
bool Range::Holds() const {
  return std::ranges::all_of(bounds_, [](const Bound& bound) {
    const Value held = bound.field.Get();
    const Value wanted = bound.value();
    return held == wanted || SameText(held.text(), wanted.text());
  });
}

Item Locator(std::string prompt, const Field& field, Picture picture) {
  // The entry gets no field, so what is typed stays in the control and doesn't overwrite the row
  // in the buffer.
  return Entry(std::move(prompt), {}, std::move(picture)).Named(ControlName{field}.text);
}

ListNames ListNames::Of(int number) {
  switch (number) {
    case 1: return {"?Browse:1", "?CurrentTab", {"?Insert:3", "?Change:3", "?Delete:3"}};
    case 2: return {"?List", "?Sheet2", {"?Insert", "?Change", "?Delete"}};
    default: return {"?List:2", "?Sheet3", {"?Insert:2", "?Change:2", "?Delete:2"}};
  }
}

// Needs at least one order, since has_tabs and the branch without tabs both read the first.
Item List(ListDeclaration declaration) {
  const ListNames names = ListNames::Of(declaration.number);
  const bool has_tabs = declaration.has_tabs();
  Items content;
  if (has_tabs) {
    std::ranges::transform(declaration.orders, std::back_inserter(content), TabOf);
  } else {
    content = ControlsOf(declaration.orders.front());
  }

  // The window's title names its first list; a further one needs a name of its own.
  std::string accessible_name = declaration.accessible_name;
  if (accessible_name.empty() && declaration.status.empty() && declaration.number > 1) {
    accessible_name = declaration.table.title();
  }
  Item list =
      Item{ControlKind::List}
          .Named(names.list)
          .Status(declaration.status)
          .AccessibleName(std::move(accessible_name))
          .Lines(declaration.lines)
          .Width(declaration.width);
  // Must come before the move below, which empties the declaration that the buttons are made from.
  Items buttons = ButtonsOf(declaration);
  list.behaviour.list = std::make_shared<const ListDeclaration>(std::move(declaration));
  // Holds a share of the declaration, so it outlives this call for as long as the factory does.
  list.behaviour.component = [declaration = list.behaviour.list](WindowManager& window) {
    return std::make_unique<BrowseClass>(window, *declaration);
  };
  content.push_back(std::move(list));
  if (!buttons.empty()) content.push_back(Buttons(std::move(buttons)));
  return has_tabs ? Sheet(names.sheet, std::move(content)) : Stack(std::move(content));
}

// Searches depth first, an item before its children. The pointer stays good while an item or its
// factory still shares the declaration.
const ListDeclaration* FirstList(const Items& items) {
  for (const Item& item : items) {
    if (item.behaviour.list && item.behaviour.list->number == 1) return item.behaviour.list.get();
    if (const ListDeclaration* list = FirstList(item.children)) return list;
  }
  return nullptr;
}

}  // namespace nomina
