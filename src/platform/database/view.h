#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/database/sql.h"
#include "platform/database/table.h"

namespace nomina {

struct SortField {
  Field field;
  bool descending = false;
};

// A field held at one value.
struct Limit {
  Field field;
  Value value;
};

enum class Direction { Forward, Backward };

// A place in a view: values for the first fields of its order. None is the end it is read from.
struct Seek {
  Row values;
  bool inclusive = true;
};

// What a read found. Refused: the database refuses the view's condition, on a row that this read or
// an earlier one met, and the view holds no rows.
struct Reading {
  std::vector<Row> rows;
  bool refused = false;
};

// Some rows of a table in some order, read a page at a time and by key, so that a page costs the
// same anywhere in any number of rows. Reading leaves the table's buffer alone.
//
// Its order and its query may also name a text field of a parent table. No index serves those.
class View {
 public:
  // Starts with every row, in the order of the identifying key.
  explicit View(const Table& table);

  const Table& table() const { return *table_; }

  // Ties are broken by the identifying key.
  void SetOrder(std::vector<SortField> order);
  void SetOrder(const Key& key);
  void SetRange(std::vector<Limit> range);
  const std::vector<Limit>& range() const { return range_; }
  // The order in force, without the fields that the range holds still.
  const std::vector<SortField>& order() const { return order_; }

  // Narrows the view for good by a condition written for SQL Server. When the database refuses it,
  // for what it says or for a value that it meets, the view holds no rows from then on; so it does
  // when the database refuses it only on a row that a later read meets. Any other failure, of the
  // check or of a read, is thrown, and the view is none the wider for it.
  void AddCondition(std::string_view server_sql);
  // A further condition, in the engine's own dialect, that replaces the last one given.
  void SetQuery(Sql condition) { query_ = std::move(condition); }
  // What such a condition is made of, blind to case and accents.
  Sql Compare(const Field& field, std::string_view comparison, const Value& value) const;
  Sql Contains(const Field& field, const std::string& part, bool at_start) const;
  // Leaves out the rows for which `keep`, run with the row in the buffer, is false.
  void SetFilter(std::function<bool()> keep) { keep_ = std::move(keep); }

  // Up to `count` whole rows, the nearest to `from` first.
  Reading Read(Direction direction, Seek from, std::size_t count) const;
  // Where a row that was read stands.
  Row PositionOf(const Row& row) const;
  // How many rows it holds, counted, and the row that has `above` of those `count` before it,
  // read from the nearer end, none past the last: a pass over an index each, for a jump to a place
  // far into the rows.
  std::size_t Count() const;
  Row RowAt(std::size_t above, std::size_t count) const;

 private:
  void Arrange();
  bool Owns(const Field& field) const { return &field.record() == table_; }
  const Relation& RelationTo(const Field& of_parent) const;
  std::string Comparable(const Field& field) const;
  Value ParentValue(const Row& row, const Field& of_parent) const;
  Reading ReadFiltered(Direction direction, Seek from, std::size_t count) const;
  Reading ReadUnfiltered(Direction direction, const Seek& from, std::size_t count) const;
  Reading Select(Direction direction, const Sql& seek, std::size_t first_ordered,
                 std::size_t count) const;
  // " FROM … WHERE …", the seek and these conditions with the range and the query.
  Sql From(const Sql& seek, const Sql& conditions) const;
  std::string OrderBy(Direction direction, std::size_t first_ordered) const;
  // The rows of the statement, or none when the view's conditions are refused; `unconditioned` is
  // the same without them, which tells whether they are to blame.
  std::optional<std::vector<Row>> Run(const Sql& statement, const Sql& unconditioned) const;

  const Table* table_;
  std::vector<SortField> wanted_order_;
  std::vector<SortField> order_;
  std::vector<Limit> range_;
  Sql conditions_;
  Sql query_;
  mutable bool refused_ = false;  // For good: a read may find out.
  std::function<bool()> keep_;
};

}  // namespace nomina
