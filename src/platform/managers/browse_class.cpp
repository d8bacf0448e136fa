#include "platform/managers/browse_class.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/database/file_manager.h"

namespace nomina {
namespace {

std::vector<Limit> Evaluate(const Range& range) {
  std::vector<Limit> limits;
  for (const Range::Bound& bound : range.bounds()) limits.push_back({bound.field, bound.value()});
  return limits;
}

// Cuts the rows to `count`, and tells whether there were more.
bool CutTo(std::vector<Row>& rows, int count) {
  const bool more = std::ssize(rows) > count;
  if (more) rows.resize(static_cast<std::size_t>(count));
  return more;
}

std::size_t OneMoreThan(int count) { return static_cast<std::size_t>(count) + 1; }

}  // namespace

BrowseClass& ListOf(WindowManager& window, int number) {
  return window.component<BrowseClass>(ListNames::Of(number).list);
}

std::vector<BrowseClass*> ListsOf(WindowManager& window) {
  std::vector<BrowseClass*> lists;
  for (int number = 1; number <= 3 && window.Has(ListNames::Of(number).list); ++number) {
    lists.push_back(&ListOf(window, number));
  }
  return lists;
}

std::string SelectButtonOf(const ListDeclaration& list) {
  return list.shown_select.empty() ? "?Select:2" : list.shown_select;
}

BrowseClass::BrowseClass(WindowManager& window, ListDeclaration declaration)
    : PagedList{window, ListNames::Of(declaration.number).list, declaration.columns},
      declaration_{std::move(declaration)},
      names_{ListNames::Of(declaration_.number)},
      view_{declaration_.table} {
  view_.SetFilter(declaration_.filter);
  page_.sortable = declaration_.sortable;

  const bool selecting = window.request() == SelectRecord;
  if (!declaration_.shown_select.empty()) window.Enable({declaration_.shown_select}, selecting);
  if (declaration_.number == 1) {
    window.Focus(control_);
    if (declaration_.shown_select.empty()) window.Show({"?Select:2"}, selecting);
    if (selecting) page_.menu.push_back(window[SelectButtonOf(declaration_)].id);
  }
  if (declaration_.form) {
    for (const Request request : kUpdateRequests) {
      page_.menu.push_back(window[names_.ButtonFor(request)].id);
      if (window.request() == ViewRecord) Forbid(request);
    }
  }

  if (declaration_.has_tabs()) {
    window.OnAccept(names_.sheet, [this](WindowManager&) {
      ApplyOrder();
      Refill();
    });
  }
  for (const SortOrder& each : declaration_.orders) {
    if (!each.locator) continue;
    const std::string entry = each.locator->control.name;
    window.OnAccept(entry, [this, entry](WindowManager&) { Locate(window_.ValueOf(entry)); });
  }
}

void BrowseClass::Restrict(const std::string& condition) { view_.AddCondition(condition); }

void BrowseClass::SetQuery(Sql condition) {
  view_.SetQuery(std::move(condition));
  TakeFocus();
  Restart();
}

void BrowseClass::Forbid(Request request) {
  forbidden_.push_back(request);
  window_.Enable({names_.ButtonFor(request)}, false);
}

// ---- Order and range

std::size_t BrowseClass::tab() const {
  return declaration_.has_tabs() ? static_cast<std::size_t>(window_[names_.sheet].choice) : 0;
}

const SortOrder& BrowseClass::order() const { return declaration_.orders.at(tab()); }

Control* BrowseClass::locator() const {
  return order().locator ? &window_[order().locator->control.name] : nullptr;
}

void BrowseClass::TakeRanges() {
  range_ = Evaluate(declaration_.range);
  tab_ranges_.clear();
  for (const SortOrder& each : declaration_.orders) tab_ranges_.push_back(Evaluate(each.range));
}

void BrowseClass::ApplyOrder() {
  std::vector<Limit> limits = range_;
  std::ranges::copy(tab_ranges_[tab()], std::back_inserter(limits));
  view_.SetRange(std::move(limits));
  view_.SetOrder(order().key.value_or(declaration_.table.identifying_key()));
  if (!declaration_.sortable) return;

  sort_header_.TakeTab(tab());
  if (!sort_header_.order().empty()) view_.SetOrder(sort_header_.order());
  if (order().locator) {
    sort_header_.SetLocatorFromSort(window_, *order().locator, view_.order().front().field);
  }
}

void BrowseClass::Open() {
  for (BrowseClass* list : ListsOf(window_)) {
    if (&list->declaration_.table == declaration_.range.parent()) parent_ = list;
  }
  if (parent_ != nullptr) parent_->children_.push_back(this);
  TakeRanges();
  ApplyOrder();
  opened_ = true;

  // A look-up starts at the code that its caller holds.
  Row place;
  if (window_.request() == SelectRecord && declaration_.number == 1) {
    place = view_.PositionOf(declaration_.table.buffer().values);
    if (!place.empty() && place.front().blank()) place.clear();
  }
  ShowAt(place, capacity_ / 3);
}

// The parent's highlight may have moved.
void BrowseClass::Follow() {
  const std::vector<Limit> before = range_;
  range_ = Evaluate(declaration_.range);
  if (std::ranges::equal(before, range_, {}, &Limit::value, &Limit::value)) return;
  Restart();
}

// Should the read fail, no row of the last parent, query or order is left to pass for this one's.
void BrowseClass::Restart() {
  ShowPage({}, 0, false, false);
  ApplyOrder();
  ShowFirst();
}

// The rows are the same in any order, so a read that fails in the new one leaves in view those
// that were, in the order that they show, rather than a list that looks empty until the next key.
void BrowseClass::Sort(const Event& event) {
  const SortHeader chosen = sort_header_;
  const std::vector<std::vector<std::string>> shown = page_.rows;
  sort_header_.TakeEvent(event);
  try {
    ApplyOrder();
    ShowFirst();
  } catch (const DataError&) {
    // Where the new page was shown, only a list that follows this one failed, and the new order
    // stands.
    if (page_.rows == shown) {
      sort_header_ = chosen;
      ApplyOrder();
    }
    throw;
  }
}

// ---- The page

std::vector<std::string> BrowseClass::Cells(const Row& row) const {
  declaration_.table.Load(row);
  if (declaration_.each_row) declaration_.each_row();
  std::vector<std::string> cells;
  cells.reserve(columns().size());
  for (const Column& column : columns()) cells.push_back(column.picture.Format(column.value()));
  return cells;
}

Reading BrowseClass::ReadValues(Seek& from, std::size_t count) {
  if (orphaned()) return {};
  Reading reading = view_.Read(Direction::Forward, from, count);
  // Its condition refused, the list is empty, even of the rows that came before the refusal.
  if (reading.refused) {
    ShowPage({}, 0, false, false);
    // What reads so is under way in windows over this one, which would show the emptied list
    // beside the details of the row that was highlighted.
    window_.Redisplay();
  }
  std::vector<Row>& rows = reading.rows;
  if (!rows.empty()) from = {view_.PositionOf(rows.back()), false};
  for (Row& row : rows) {
    declaration_.table.Load(std::exchange(row, {}));
    if (declaration_.each_row) declaration_.each_row();
    row.reserve(columns().size());
    for (const Column& column : columns()) row.push_back(column.value());
  }
  return reading;
}

void BrowseClass::ShowPage(std::vector<Row> rows, int highlight, bool more_above, bool more_below) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(Cells(row));
  rows_ = std::move(rows);
  page_.rows = std::move(cells);
  page_.more_above = more_above;
  page_.more_below = more_below;
  // A page put anywhere else stands no one knows where, until the rows are counted again.
  page_.rows_above = -1;
  page_.row_count = -1;
  Highlight(highlight);
}

void BrowseClass::Place(int above, int count) {
  page_.rows_above = !page_.more_above ? 0 : !page_.more_below ? count - size() : above;
  page_.rows_above = std::max(page_.rows_above, 0);
  const int least = page_.rows_above + size() + (page_.more_below ? 1 : 0);
  page_.row_count = page_.more_below ? std::max(count, least) : least;
}

void BrowseClass::ShowAt(const Row& place, int above) {
  if (orphaned()) return ShowPage({}, 0, false, false);
  Reading forward = view_.Read(Direction::Forward, {place}, OneMoreThan(capacity_));
  std::vector<Row>& after = forward.rows;
  // Near the end the page fills from above.
  above = std::max(std::min(above, capacity_ - 1), capacity_ - static_cast<int>(after.size()));
  Reading backward = view_.Read(Direction::Backward, {place, false}, OneMoreThan(above));
  // Its condition refused, the list is empty, even of the rows that came before the refusal.
  if (forward.refused || backward.refused) return ShowPage({}, 0, false, false);
  std::vector<Row>& rows = backward.rows;

  const bool more_above = CutTo(rows, above);
  const int highlight = static_cast<int>(rows.size());
  const bool more_below = CutTo(after, capacity_ - highlight);
  std::ranges::reverse(rows);
  std::ranges::move(after, std::back_inserter(rows));
  ShowPage(std::move(rows), highlight, more_above, more_below);
}

// Either end keeps the count that a jump made.
void BrowseClass::ShowFirst() {
  const int count = page_.row_count;
  ShowAt({}, 0);
  if (count >= 0) Place(0, count);
}

void BrowseClass::ShowLast() {
  if (orphaned()) return;
  const int count = page_.row_count;
  std::vector<Row> rows = view_.Read(Direction::Backward, {}, OneMoreThan(capacity_)).rows;
  const bool more_above = CutTo(rows, capacity_);
  std::ranges::reverse(rows);
  ShowPage(std::move(rows), capacity_, more_above, false);
  if (count >= 0) Place(count, count);
}

// The page is read by key as any other, from the row that a count and one read by its place among
// the rows find: reading the rows on the way there would cost as many reads as they are.
void BrowseClass::ShowNear(double fraction) {
  if (orphaned()) return;
  const auto count = static_cast<int>(view_.Count());
  const auto above =
      static_cast<int>(std::lround(fraction * static_cast<double>(std::max(count - capacity_, 0))));
  const Row row = view_.RowAt(static_cast<std::size_t>(above), static_cast<std::size_t>(count));
  // Rows that others deleted since the count, or a condition refused.
  if (row.empty()) return ShowLast();
  ShowAt(view_.PositionOf(row), 0);
  if (!empty()) Place(above, count);
}

void BrowseClass::Refill() {
  if (empty()) return ShowFirst();
  ShowAt(view_.PositionOf(rows_[static_cast<std::size_t>(page_.highlight)]), page_.highlight);
}

void BrowseClass::Reset() {
  if (opened_) Refill();
}

int BrowseClass::Scroll(int rows) {
  const bool down = rows > 0;
  const Seek edge{view_.PositionOf(down ? rows_.back() : rows_.front()), false};
  Reading reading = view_.Read(
      down ? Direction::Forward : Direction::Backward, edge, OneMoreThan(std::abs(rows)));
  if (reading.refused) {
    ShowPage({}, 0, false, false);
    return 0;
  }
  std::vector<Row>& fresh = reading.rows;
  const bool more = CutTo(fresh, std::abs(rows));
  std::vector<std::vector<std::string>> cells;
  cells.reserve(fresh.size());
  for (const Row& row : fresh) cells.push_back(Cells(row));

  const int surplus = std::max(size() + static_cast<int>(fresh.size()) - capacity_, 0);
  const int moved = down ? surplus : -static_cast<int>(fresh.size());
  const auto shift = [&](auto& page, auto& added) {
    if (down) {
      std::ranges::move(added, std::back_inserter(page));
      page.erase(page.begin(), page.begin() + surplus);
    } else {
      page.insert(page.begin(), std::make_move_iterator(added.rbegin()),
                  std::make_move_iterator(added.rend()));
      page.erase(page.end() - surplus, page.end());
    }
  };
  shift(rows_, fresh);
  shift(page_.rows, cells);
  (down ? page_.more_below : page_.more_above) = more;
  if (surplus > 0) (down ? page_.more_above : page_.more_below) = true;
  if (page_.row_count >= 0) Place(page_.rows_above + moved, page_.row_count);
  return moved;
}

// ---- The highlighted row

void BrowseClass::PrimeRange() const {
  declaration_.table.Clear();
  for (const Limit& limit : view_.range()) limit.field.Set(limit.value);
  for (const Range::Bound& bound : declaration_.primed) bound.field.Set(bound.value());
}

void BrowseClass::RestoreBuffers() {
  if (empty()) return PrimeRange();
  declaration_.table.Load(rows_[static_cast<std::size_t>(page_.highlight)]);
  if (declaration_.each_row) declaration_.each_row();
}

void BrowseClass::TakeNewSelection() {
  RestoreBuffers();
  if (Control* entry = locator(); entry != nullptr && !entry->edited && order().key) {
    window_.Assign(*entry, view_.order().front().field);
  }
  if (declaration_.form && std::ranges::count(forbidden_, InsertRecord) == 0) {
    window_.Enable({names_.ButtonFor(InsertRecord)}, !orphaned());
  }
  for (BrowseClass* child : children_) child->Follow();
  if (declaration_.on_highlight) declaration_.on_highlight(window_);
}

bool BrowseClass::FetchHighlighted() {
  if (empty()) return false;
  declaration_.table.Load(rows_[static_cast<std::size_t>(page_.highlight)]);
  if (!Access(declaration_.table).Refetch()) return false;
  if (declaration_.each_row) declaration_.each_row();
  return true;
}

void BrowseClass::Select() {
  if (window_.request() != SelectRecord) return;
  // Whichever list's button it is, the caller asked for a row of the first.
  BrowseClass& list = ListOf(window_);
  if (list.empty()) return;
  if (list.FetchHighlighted()) return window_.Close(RequestCompleted);
  window_.Reset();
  throw DataError{DataError::Kind::DeletedByOther};
}

void BrowseClass::Ask(Request request) {
  if (std::ranges::count(forbidden_, request) > 0 || orphaned()) return;
  window_.Focus(control_);
  for (BrowseClass* list : ListsOf(window_)) list->RestoreBuffers();
  if (request == InsertRecord) {
    PrimeRange();
  } else if (empty()) {
    return;
  } else if (!FetchHighlighted()) {
    window_.Reset();
    throw DataError{DataError::Kind::DeletedByOther};
  }
  if (declaration_.before_form && !declaration_.before_form(window_, window_.Granted(request))) {
    return;
  }

  const bool completed = window_.Run(declaration_.form, request) == RequestCompleted;
  const Row saved = declaration_.table.buffer().stored;
  if (completed && declaration_.after_form) {
    window_.errors().Try([&] { declaration_.after_form(window_, request); });
  }
  if (completed && request != DeleteRecord) {
    ShowAt(view_.PositionOf(saved), std::max(page_.highlight, 0));
  }
  window_.Reset();
}

}  // namespace nomina
