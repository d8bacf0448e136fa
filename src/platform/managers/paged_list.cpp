/*
 * Translates the events of a list control into moves of its highlight, and leaves fetching rows to
 * the derived class through Scroll, ShowFirst, ShowLast, ShowNear and Refill. Moves within the
 * page end in Highlight, which keeps the highlight on a row and reports it through
 * TakeNewSelection.
 */
#include "platform/managers/paged_list.h"

#include <algorithm>

namespace nomina {

PagedList::PagedList(WindowManager& window, const ControlName& name, std::vector<Column> columns)
    : window_{window},
      control_{window[name]},
      page_{control_.page},
      capacity_{static_cast<int>(control_.height)},
      columns_{std::move(columns)} {
  // Reads the member, as the parameter has been moved from.
  for (const Column& column : columns_) {
    page_.columns.push_back(
        {column.heading, column.group, column.picture.kind() == Picture::Kind::Number,
         column.picture.width()});
  }
}

void PagedList::Highlight(int row) {
  page_.highlight = empty() ? -1 : std::clamp(row, 0, size() - 1);
  TakeNewSelection();
}

bool PagedList::TakeFocus() {
  if (!window_.AcceptTyping()) return false;
  window_.Focus(control_);
  return true;
}

bool PagedList::TakeEvent(const Event& event) {
  if (event.control != control_.id) return false;
  switch (event.kind) {
    case Event::Kind::Key: return TakeKey(event.key);
    case Event::Kind::RowClicked:
      // When the window doesn't accept what was being typed, the click is used up but the
      // highlight stays.
      if (TakeFocus()) Highlight(event.number);
      return true;
    case Event::Kind::Scrolled:
      if (const int scrolled = empty() ? 0 : Scroll(event.number)) {
        // Keeps the same row highlighted: after 3 rows, place 7 becomes 4. A row that left the
        // page, as from place 2, gives way to the nearest one still shown.
        Highlight(page_.highlight - scrolled);
      }
      return true;
    case Event::Kind::Jumped:
      if (empty()) return true;
      if (event.number <= 0) {
        ShowFirst();
      } else if (event.number >= kWholeWay) {
        ShowLast();
      } else {
        ShowNear(static_cast<double>(event.number) / kWholeWay);
      }
      return true;
    case Event::Kind::Resized:
      capacity_ = std::max(event.number, 1);
      Refill();
      return true;
    default: return false;
  }
}

bool PagedList::TakeKey(KeyCode key) {
  using enum KeyCode;
  switch (key) {
    case Home: ShowFirst(); return true;
    case End: ShowLast(); return true;
    case Up:
    case Down:
    case PageUp:
    case PageDown: break;
    default: return false;
  }
  if (empty()) return true;
  const int step = (key == Up || key == PageUp ? -1 : 1) * (key == Up || key == Down ? 1 : size());
  const int target = page_.highlight + step;
  const bool leaves_page = target < 0 || target >= size();
  // On a full page of 10, Down from place 9 aims at 10; Scroll moves 1 and the highlight stays at
  // 9, on the next row. If PageDown from 4 can scroll just 3, 14 becomes 11 and Highlight cuts it
  // to 9, the last row.
  Highlight(target - (leaves_page ? Scroll(step) : 0));
  return true;
}

}  // namespace nomina
