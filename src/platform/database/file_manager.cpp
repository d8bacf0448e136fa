/*
 * Moves rows between a table's buffer and the current database. The buffer holds the values as
 * they now are and `stored`, the row as last read or written, from which SameRow finds it again.
 * Update and Delete open a transaction, lock and compare the row through RequireUnchanged, write,
 * and commit, in that order.
 */
#include "platform/database/file_manager.h"

#include <algorithm>
#include <optional>

namespace nomina {
namespace {

const Dialect& CurrentDialect() { return Database::Current().dialect(); }

const Value& Storable(const Field& field) {
  if (const std::string refusal = field.Refusal(field.Get()); !refusal.empty()) {
    throw DataError{DataError::Kind::BadValue, {}, refusal};
  }
  return field.Get();
}

// Whether two stored values are the same, in whatever type the driver delivered each.
bool SameStored(const Field& field, const Value& a, const Value& b) {
  const bool is_text = field.type() == FieldType::Text;
  return is_text ? a.text() == b.text() : field.Fit(a) == field.Fit(b);
}

Sql SelectWhere(const Table& table, const Sql& condition) {
  return CurrentDialect().SelectFirst(
      1, (table.ColumnList() + " FROM " + table.name() + " WHERE ") + condition);
}

}  // namespace

bool ResultRows::Next() {
  // Rows are moved out, so they can be read only once. At the end, or with no rows, the buffer
  // keeps what it had, and Fetch relies on that.
  if (next_ == rows_.size()) return false;
  carrier_.Load(std::move(rows_[next_++]));
  return true;
}

bool FileManager::LoadFirst(const Sql& query) const {
  return ResultRows{table_, Database::Current().Execute(query)}.Next();
}

bool FileManager::Fetch(const Key& key) const {
  const Row values(key.fields().begin(), key.fields().end());
  return LoadFirst(SelectWhere(table_, CurrentDialect().Match(key.fields(), values)));
}

// By the key as it was stored, which the buffer may no longer, or not wholly, hold.
Sql FileManager::SameRow() const {
  if (table_.buffer().stored.empty()) throw DataError{DataError::Kind::DeletedByOther};
  const std::vector<Field>& key = table_.identifying_key().fields();
  Row values;
  // With code 7 read and 8 typed over it, this looks for 7, while Fetch looks for 8.
  for (const Field& field : key) values.push_back(field.Stored());
  return CurrentDialect().Match(key, values);
}

bool FileManager::Refetch() const { return LoadFirst(SelectWhere(table_, SameRow())); }

bool FileManager::RefetchLocked() const {
  return LoadFirst(CurrentDialect().SelectLocked(table_, SameRow()));
}

void FileManager::RequireUnchanged() const {
  // Copied first, because RefetchLocked loads the fresh row over `stored`, which is what
  // field.Stored() gives below.
  const Row as_read = table_.buffer().stored;
  const SavedBuffer saved{table_};
  if (!RefetchLocked()) throw DataError{DataError::Kind::DeletedByOther};
  const auto unchanged = [&](const Field& field) {
    return SameStored(field, field.Stored(), as_read[field.index()]);
  };
  if (!std::ranges::all_of(table_.fields(), unchanged)) {
    throw DataError{DataError::Kind::ChangedByOther};
  }
}

void FileManager::Insert() const {
  Sql into = "INSERT INTO " + table_.name() + " (";
  Sql values = " VALUES (";
  std::optional<Field> identity;
  for (const Field& field : table_.fields()) {
    if (field.type() == FieldType::Identity) {
      identity = field;
      continue;
    }
    // Goes by the parameters so far, not by the field's place: an Identity in front adds none, so
    // no comma leads the list.
    const char* separator = values.parameters.empty() ? "" : ", ";
    into.text.append(separator).append(field.name());
    values.text.append(separator).append(CurrentDialect().Placeholder(field));
    values.parameters.push_back(Storable(field));
  }
  into += ")";
  values += ")";

  Database& database = Database::Current();
  if (identity) {
    const Sql insert = database.dialect().InsertNumbered(into, values, *identity);
    identity->Set(database.Execute(insert).at(0).at(0));
  } else {
    database.Execute(std::move(into) + values);
  }
  // Runs after the identity is set, so that `stored` has the number too.
  table_.buffer().stored = table_.buffer().values;
}

void FileManager::Update() const {
  const Sql same_row = SameRow();
  Row written = table_.buffer().stored;
  Sql changes;
  for (const Field& field : table_.fields()) {
    // Only changed fields reach Storable, so an old value that it would refuse doesn't block a
    // change elsewhere.
    if (field.Get() == field.Fit(field.Stored())) continue;
    changes += (changes.empty() ? "" : ", ") + CurrentDialect().Assign(field, Storable(field));
    written[field.index()] = field.Get();
  }
  if (changes.empty()) return;

  // Opened before the check, so that the row's lock lasts until the UPDATE is committed.
  Transaction transaction;
  RequireUnchanged();
  Database::Current().Execute(
      ("UPDATE " + table_.name() + " SET ") + changes + " WHERE " + same_row);
  transaction.Commit();
  // A key changed from 7 to 8 is sought as 7 until the commit, and as 8 from here on.
  table_.buffer().stored = std::move(written);
}

void FileManager::Delete() const {
  Transaction transaction;
  RequireUnchanged();
  Database::Current().Execute(("DELETE FROM " + table_.name() + " WHERE ") + SameRow());
  transaction.Commit();
}

ResultRows FileManager::Send(std::string_view statement) const {
  // The result refers to the table, not to this object, so the table must outlive it.
  return {table_, Database::Current().Send(statement)};
}

bool Find(const Key& key, const Row& values) {
  const Table& table = key.table();
  // Cleared before `values` is read, so that must not be the buffer's own row.
  table.Clear();
  return ResultRows{
      table,
      Database::Current().Execute(SelectWhere(table, CurrentDialect().Match(key.fields(), values)))}
      .Next();
}

}  // namespace nomina
