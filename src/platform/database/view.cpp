#include "platform/database/view.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/database/database.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

bool Ascends(const SortField& sort, Direction direction) {
  return sort.descending == (direction == Direction::Backward);
}

// What the database refuses a condition for: what it says, or a value that it meets. A timeout, a
// want of memory or of rights, a lost connection are no fault of the condition's.
bool RefusesCondition(const DataError& error) {
  return error.kind() == DataError::Kind::Rejected || error.kind() == DataError::Kind::BadData;
}

}  // namespace

View::View(const Table& table) : table_{&table} { Arrange(); }

void View::SetOrder(std::vector<SortField> order) {
  wanted_order_ = std::move(order);
  Arrange();
}

void View::SetOrder(const Key& key) {
  std::vector<SortField> order;
  for (const Field& field : key.fields()) order.push_back({field});
  SetOrder(std::move(order));
}

void View::SetRange(std::vector<Limit> range) {
  range_ = std::move(range);
  Arrange();
}

void View::Arrange() {
  std::vector<SortField> complete = wanted_order_;
  // Ties run the way of the last field, so that one index serves the order from either end.
  const bool descending = !complete.empty() && complete.back().descending;
  for (const Field& field : table_->identifying_key().fields()) {
    complete.push_back({field, descending});
  }
  order_.clear();
  for (const SortField& sort : complete) {
    const auto same_field = [&](const auto& other) { return other.field.Is(sort.field); };
    if (std::ranges::none_of(range_, same_field) && std::ranges::none_of(order_, same_field)) {
      order_.push_back(sort);
    }
  }
}

void View::AddCondition(std::string_view server_sql) {
  if (Trim(server_sql).empty()) return;
  Database& database = Database::Current();
  bool held = false;
  try {
    // In parentheses, so that an OR in it can't widen the rest.
    const Sql condition = "(" + database.dialect().Condition(*table_, server_sql) + ")";
    // Before the check, so that a check that fails leaves no wider view behind.
    conditions_.And(condition);
    held = true;
    database.Execute(("SELECT 1 FROM " + table_->name() + " WHERE 1 = 0 AND ") + condition);
  } catch (const DataError& error) {
    const bool refused = RefusesCondition(error);
    if (refused || !held) refused_ = true;
    if (!refused) throw;
  }
}

const Relation& View::RelationTo(const Field& of_parent) const {
  for (const Relation& relation : static_cast<const Table&>(of_parent.record()).children()) {
    if (&relation.child() == table_) return relation;
  }
  throw std::logic_error{of_parent.label() + " is not of a parent of " + table_->prefix()};
}

// A row whose parent is missing has a blank.
std::string View::Comparable(const Field& field) const {
  const Dialect& dialect = Database::Current().dialect();
  std::string column = dialect.Comparable(field, field.name());
  if (Owns(field)) return column;
  const Relation& relation = RelationTo(field);
  const std::string& parent = relation.parent_key().table().name();
  std::vector<std::string> links;
  for (const Field& key : relation.parent_key().fields()) {
    const Field& own = relation.fields()[links.size()];
    links.push_back(dialect.Comparable(key, parent + "." + key.name()) + " = " +
                    dialect.Comparable(own, table_->name() + "." + own.name()));
  }
  return "COALESCE((SELECT " + column + " FROM " + parent + " WHERE " + Join(links, " AND ") +
         "), " + dialect.Comparable(field, "''") + ")";
}

Value View::ParentValue(const Row& row, const Field& of_parent) const {
  const Relation& relation = RelationTo(of_parent);
  const Key& key = relation.parent_key();
  Row code;
  for (const Field& own : relation.fields()) code.push_back(row[own.index()]);
  Database& database = Database::Current();
  const std::vector<Row> found =
      database.Execute(("SELECT " + of_parent.name() + " FROM " + key.table().name() + " WHERE ") +
                       database.dialect().Match(key.fields(), code));
  return found.empty() ? Value{} : found.front().front();
}

Sql View::Compare(const Field& field, std::string_view comparison, const Value& value) const {
  return Database::Current().dialect().Compare(field, Comparable(field), comparison, value);
}

Sql View::Contains(const Field& field, const std::string& part, bool at_start) const {
  return Database::Current().dialect().Contains(field, Comparable(field), part, at_start);
}

Row View::PositionOf(const Row& row) const {
  Row position;
  for (const SortField& sort : order_) {
    position.push_back(Owns(sort.field) ? row[sort.field.index()] : ParentValue(row, sort.field));
  }
  return position;
}

Reading View::Read(Direction direction, Seek from, std::size_t count) const {
  if (refused_) return {.refused = true};
  if (count == 0) return {};
  Reading reading = ReadFiltered(direction, std::move(from), count);
  // Not even the rows read before the refusal came: the view holds none.
  if (reading.refused) reading.rows.clear();
  refused_ = reading.refused;
  return reading;
}

Reading View::ReadFiltered(Direction direction, Seek from, std::size_t count) const {
  if (!keep_) return ReadUnfiltered(direction, from, count);

  constexpr std::size_t kLargestBatch = 2000;
  const SavedBuffer saved{*table_};
  Reading kept;
  for (std::size_t batch = count;; batch = std::min(batch * 2, kLargestBatch)) {
    Reading read = ReadUnfiltered(direction, from, batch);
    if (read.refused) return read;
    for (const Row& row : read.rows) {
      table_->Load(row);
      if (keep_()) kept.rows.push_back(row);
      if (kept.rows.size() == count) return kept;
    }
    if (read.rows.size() < batch || order_.empty()) return kept;
    from = {PositionOf(read.rows.back()), false};
  }
}

// The rows beyond (a, b) are those of "a = ? AND b > ?" and then those of "a > ?". Asked for apart,
// each is one run of the index, however many rows share a value.
Reading View::ReadUnfiltered(Direction direction, const Seek& from, std::size_t count) const {
  if (from.values.empty()) return from.inclusive ? Select(direction, {}, 0, count) : Reading{};

  Reading reading;
  bool inclusive = from.inclusive;
  for (std::size_t last = from.values.size(); last-- > 0 && reading.rows.size() < count;) {
    Sql seek;
    for (std::size_t i = 0; i < last; ++i) {
      seek.And(Compare(order_[i].field, "=", from.values[i]));
    }
    std::string comparison = Ascends(order_[last], direction) ? ">" : "<";
    if (std::exchange(inclusive, false)) comparison += "=";
    seek.And(Compare(order_[last].field, comparison, from.values[last]));
    Reading more = Select(direction, seek, last, count - reading.rows.size());
    if (more.refused) return more;
    std::ranges::move(more.rows, std::back_inserter(reading.rows));
  }
  return reading;
}

Reading View::Select(Direction direction, const Sql& seek, std::size_t first_ordered,
                     std::size_t count) const {
  Database& database = Database::Current();
  const Dialect& dialect = database.dialect();
  const auto select = [&](const Sql& conditions, std::size_t most) {
    Sql where;
    for (const Limit& limit : range_) where.And(dialect.Compare(limit.field, "=", limit.value));
    where.And(seek).And(conditions);
    if (!query_.empty()) where.And("(" + query_ + ")");

    Sql rest = table_->ColumnList() + " FROM " + table_->name();
    if (!where.empty()) rest += " WHERE " + where;
    for (std::size_t i = first_ordered; i < order_.size(); ++i) {
      const Field& field = order_[i].field;
      rest.text.append(i == first_ordered ? " ORDER BY " : ", ")
          .append(Comparable(field))
          .append(Ascends(order_[i], direction) ? "" : " DESC");
    }
    return dialect.SelectFirst(most, rest);
  };

  try {
    return {database.Execute(select(conditions_, count))};
  } catch (const DataError& error) {
    // A condition that converts a column may fail on some rows only, which the check never met.
    // It is to blame when the read goes through without it.
    if (error.kind() != DataError::Kind::BadData || conditions_.empty()) throw;
    database.Execute(select({}, 1));
    return {.refused = true};
  }
}

}  // namespace nomina
