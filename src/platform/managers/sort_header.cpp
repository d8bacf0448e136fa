/*
 * Works out which columns a list is sorted by from the user's clicks and keys, marks their
 * headings, and fits the locator to the field that leads. The list passes on the events for which
 * Concerns is true and then reads order(). Two states are kept: clicked_, which a change of tab
 * clears, and replaced_, one choice for each tab; InForce lets the first win over the second.
 */
#include "platform/managers/sort_header.h"

#include <algorithm>
#include <utility>

#include "platform/values/text.h"

namespace nomina {
namespace {

// A heading may be spaced out over the parts of its cells.
std::string PromptFor(std::string heading) {
  while (heading.find("  ") != std::string::npos) heading = Replace(heading, "  ", " ");
  return heading + " :";
}

}  // namespace

bool SortHeader::Concerns(const Event& event) {
  return event.kind == Event::Kind::HeaderClicked ||
         (event.kind == Event::Kind::RowClicked && event.with_shift && event.number == 0) ||
         event.Is(KeyCode::F6) || event.Is(KeyCode::ShiftF6) || event.Is(KeyCode::F7);
}

void SortHeader::TakeEvent(const Event& event) {
  const auto column = static_cast<std::size_t>(event.column);
  if (event.Is(KeyCode::F7)) {
    // Acts on the leading column as a plain click would, so any further columns are dropped.
    Click(InForce().empty() ? 0 : InForce().front().column, false);
  } else if (event.kind == Event::Kind::Key) {
    Step(event.key == KeyCode::F6 ? 1 : -1);
  } else if (event.kind == Event::Kind::HeaderClicked) {
    Click(column, event.with_control || event.with_shift);
  } else if (FieldOf(column)) {
    clicked_.clear();
    // The choice replaces any earlier one for this tab, and clicked_ is cleared above because it
    // would hide it.
    replaced_.insert_or_assign(tab_, Choice{column});
  }
  Mark();
}

void SortHeader::TakeTab(std::size_t tab) {
  // Being told of the same tab again keeps the clicked order.
  if (std::exchange(tab_, tab) != tab) clicked_.clear();
  Mark();
}

std::optional<Field> SortHeader::FieldOf(std::size_t column) const {
  const Column& shown = columns_->at(column);
  return shown.sorted_by ? shown.sorted_by : shown.value.field();
}

std::vector<SortHeader::Choice> SortHeader::InForce() const {
  return clicked_.empty() && replaced_.contains(tab_) ? std::vector{replaced_.at(tab_)} : clicked_;
}

void SortHeader::Click(std::size_t column, bool adds) {
  if (!FieldOf(column)) return;
  // Starts from what is in force, so that a click can add to the tab's replaced order or turn it
  // round.
  clicked_ = InForce();
  // The clicked column itself is kept, with its direction; without that a second click could never
  // make it descending.
  if (!adds) std::erase_if(clicked_, [&](const Choice& each) { return each.column != column; });
  const auto chosen = std::ranges::find(clicked_, column, &Choice::column);
  if (chosen == clicked_.end()) {
    clicked_.push_back({column});
  } else if (std::exchange(chosen->descending, true)) {
    clicked_.erase(chosen);
  }
}

// Beyond either end lies the tab's own order.
void SortHeader::Step(int step) {
  const int count = static_cast<int>(columns_->size());
  const int from = clicked_.empty() ? count : static_cast<int>(clicked_.front().column);
  // Place `count` stands for no column. With three columns, a step forward from none gives (3 + 1
  // + 4) % 4 = 0, the first; a step back from the first gives (0 - 1 + 4) % 4 = 3, none again.
  // Adding count + 1 keeps the sum from going negative.
  const int next = (from + step + count + 1) % (count + 1);
  clicked_.clear();
  if (next < count) clicked_.push_back({static_cast<std::size_t>(next)});
}

void SortHeader::Mark() {
  for (ListColumn& column : page_->columns) column.mark = SortMark::None;
  for (const auto [column, descending] : InForce()) {
    page_->columns[column].mark = descending ? SortMark::Descending : SortMark::Ascending;
  }
}

std::vector<SortField> SortHeader::order() const {
  std::vector<SortField> order;
  for (const auto [column, descending] : InForce()) {
    if (const std::optional field = FieldOf(column)) order.push_back({*field, descending});
  }
  return order;
}

void SortHeader::SetLocatorFromSort(WindowManager& window, const Item& declared,
                                    const Field& leading) const {
  Control& entry = window[declared.control.name];
  Picture& picture = window.BehaviourOf(entry).picture;
  // Put back first, since an earlier call may have left another column's prompt and picture here.
  entry.prompt = declared.control.prompt;
  entry.status = declared.control.status;
  entry.max_length = 0;
  picture = declared.behaviour.picture;
  if (SameText(ControlName{leading}.text, entry.name)) return;

  for (std::size_t i = 0; i < columns_->size(); ++i) {
    if (const std::optional field = FieldOf(i); !field || !field->Is(leading)) continue;
    entry.prompt = PromptFor((*columns_)[i].heading);
    entry.status.clear();
    picture = (*columns_)[i].picture;
  }
}

}  // namespace nomina
