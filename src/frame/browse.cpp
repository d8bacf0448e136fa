/*
 * Builds a browse window from its declaration and secures it, and tells whether its first list
 * would show a given row. RunBrowse keeps a fixed order: the window is built, `opened` runs, and
 * then control security, the self-service filter and the update rights are applied before the user
 * is asked. Lists opens no window: it tests the same declaration against the table's buffer, with
 * range and filter before the self-service condition.
 */
#include "frame/browse.h"

#include <algorithm>
#include <stdexcept>

#include "frame/self_service.h"

namespace nomina {
namespace {

// Moves the first list's select and update buttons to the front and keeps the window order within
// both groups: entry A, select, entry B, insert becomes select, insert, A, B.
std::vector<ControlName> UsualSecuredControls(Screen& screen) {
  const ListDeclaration& first = ListOf(screen).declaration();
  const auto updates = ListNames::Of(1).updates;
  std::vector<ControlName> names = screen.ButtonsAndEntries();
  std::stable_partition(names.begin(), names.end(), [&](const ControlName& name) {
    return name.text == SelectButtonOf(first) || std::ranges::count(updates, name.text) > 0;
  });
  return names;
}

std::vector<std::string> SecuredTables(Screen& screen,
                                       const std::optional<std::vector<const Table*>>& declared) {
  std::vector<const Table*> tables;
  // A declared but empty vector counts as an answer and gives no tables.
  if (declared) {
    tables = *declared;
  } else {
    for (const BrowseClass* list : ListsOf(screen)) {
      if (list->declaration().form) tables.push_back(&list->declaration().table);
    }
  }
  std::vector<std::string> names;
  for (const Table* table : tables) {
    if (std::ranges::count(names, table->name()) == 0) names.push_back(table->name());
  }
  return names;
}

// An action that the user lacks the right to, or whose button security hid on any list, is taken
// from every list of the window. With no right at all the buttons stay, and their forms only view.
void ApplyUpdateRights(Screen& screen) {
  std::vector<BrowseClass*> lists = ListsOf(screen);
  // A list without a form drops out here, so its update buttons are never looked up below.
  std::erase_if(lists, [](const BrowseClass* list) { return !list->declaration().form; });

  for (const Request request : kUpdateRequests) {
    const bool has_right = screen.rights.Allow(request);
    bool hidden = false;
    for (const BrowseClass* list : lists) {
      Control& button = screen[ListNames::Of(list->declaration().number).ButtonFor(request)];
      if (!has_right && !screen.rights.none()) button.hidden_by_security = true;
      hidden = hidden || button.hidden_by_security;
    }
    // Needs a pass of its own, because the last list may be the one that hides the button: if
    // insert is hidden on list 2 alone, list 1 loses it too.
    for (BrowseClass* list : lists) {
      if (hidden) list->Forbid(request);
      if (hidden || !has_right) list->DiscardMenu();
    }
  }
}

}  // namespace

void RunBrowse(BrowseDeclaration browse) {
  OpenScreen(browse.security_name, [&](const Admission& admission) {
    browse.buttons.insert(
        browse.buttons.end(), {Stretch(), CloseButton(), HelpButton(browse.help_name)});
    browse.body.push_back(Buttons(std::move(browse.buttons)));
    Screen screen{admission, browse.title, std::move(browse.body)};
    screen.status = browse.status;

    if (browse.opened) browse.opened(screen);
    screen.secured_tables = SecuredTables(screen, browse.secured_tables);
    screen.ApplyControlSecurity(
        browse.secured_controls.empty() ? UsualSecuredControls(screen) : browse.secured_controls);
    if (!browse.self_service.empty()) ApplySelfServiceFilter(ListOf(screen), browse.self_service);
    // Must follow control security, because it reads the hidden marks on the buttons.
    ApplyUpdateRights(screen);
    return screen.Ask();
  });
}

bool Lists(const BrowseDeclaration& browse) {
  const ListDeclaration* list = FirstList(browse.body);
  if (list == nullptr) throw std::logic_error{browse.security_name + " has no list"};
  const auto on_a_tab = [](const SortOrder& order) { return order.range.Holds(); };
  // The row needs to be in the range of one order at least. Without orders none_of is true, and
  // the answer is false.
  if (!list->range.Holds() || std::ranges::none_of(list->orders, on_a_tab)) return false;
  if (list->filter && !list->filter()) return false;
  return browse.self_service.empty() ||
         MeetsConditions(list->table, {SelfServiceCondition(browse.self_service)});
}

}  // namespace nomina
