/*
 * Writes or deletes one row and follows the table's relations downwards, so that child rows take
 * the new code, go along or stop the deletion. A Family, key fields with the values they held,
 * selects the rows at each level; ChildrenOf turns it into the same values under the child's
 * fields. Each operation runs inside one Transaction, so an exception at a deeper level leaves the
 * earlier statements uncommitted.
 */
#include "platform/database/relation_manager.h"

#include <algorithm>
#include <optional>

#include "platform/database/file_manager.h"

namespace nomina {
namespace {

// The rows of a table that hold `values` in `fields`.
struct Family {
  Sql Condition() const { return Database::Current().dialect().Match(fields, values); }

  std::vector<Field> fields;
  Row values;
};

// The children of those rows, if the relation's key is what they are chosen by.
std::optional<Family> ChildrenOf(const Family& parents, const Relation& relation) {
  // Only the fields change from level to level. The field at place 1 of the parent key becomes
  // relation.fields()[1]; a field outside that key means that the relation isn't concerned.
  Family children{.values = parents.values};
  const std::vector<Field>& key = relation.parent_key().fields();
  for (const Field& field : parents.fields) {
    const auto place = std::ranges::find(key, field.index(), &Field::index);
    if (place == key.end()) return std::nullopt;
    children.fields.push_back(relation.fields()[static_cast<std::size_t>(place - key.begin())]);
  }
  return children;
}

void Recode(const Table& table, const Family& family, const Row& new_values) {
  Sql update = "UPDATE " + table.name() + " SET ";
  for (std::size_t i = 0; i < new_values.size(); ++i) {
    const Field& field = family.fields[i];
    // A child's column may be narrower than its parent's. The code is refused here, not cut short.
    if (const std::string refusal = field.Refusal(new_values[i]); !refusal.empty()) {
      throw DataError{DataError::Kind::BadValue, {}, refusal + " (" + table.title() + ")"};
    }
    update += (i == 0 ? "" : ", ") + Database::Current().dialect().Assign(field, new_values[i]);
  }
  Database::Current().Execute(update + " WHERE " + family.Condition());
}

bool Exists(const Table& table, const Family& family) {
  Database& database = Database::Current();
  const Sql rows = ("1 FROM " + table.name() + " WHERE ") + family.Condition();
  return !database.Execute(database.dialect().SelectFirst(1, rows)).empty();
}

void CarryChildren(const Table& table, const Family& parents, const Row& new_values) {
  for (const Relation& relation : table.children()) {
    const std::optional children = ChildrenOf(parents, relation);
    if (!children) continue;
    if (Exists(relation.child(), *children)) Recode(relation.child(), *children, new_values);
    // Goes deeper even when no child row was found, since a table further down may hold the old
    // code all the same. `children` still carries the old values, which are what those rows
    // contain.
    CarryChildren(relation.child(), *children, new_values);
  }
}

void ReleaseChildren(const Table& table, const Family& parents) {
  for (const Relation& relation : table.children()) {
    const std::optional children = ChildrenOf(parents, relation);
    if (!children || !Exists(relation.child(), *children)) continue;
    const Table& child = relation.child();
    if (relation.on_delete() == OnDelete::Refuse) {
      throw DataError{DataError::Kind::HasChildren, {}, child.title() + " (" + child.name() + ")."};
    }
    // Depth first, so that a Refuse further down is met before the rows above it are deleted.
    ReleaseChildren(child, *children);
    Database::Current().Execute(
        ("DELETE FROM " + child.name() + " WHERE ") + children->Condition());
  }
}

Family StoredRow(const Table& table) {
  Family row{.fields = table.identifying_key().fields()};
  for (const Field& field : row.fields) row.values.push_back(field.Stored());
  return row;
}

}  // namespace

void RelationManager::Update() const {
  // Must come before Access writes: StoredRow reads `stored`, and the comparison below needs the
  // key as it was.
  const Family before = StoredRow(table_);
  SavedBuffer unwritten{table_};
  Transaction transaction;
  Access(table_).Update();
  const Family after = StoredRow(table_);
  if (after.values != before.values) CarryChildren(table_, before, after.values);
  transaction.Commit();
  // Only after the commit. Until then an exception puts the buffer back, together with the stored
  // row it had.
  unwritten.Release();
}

void RelationManager::Delete() const {
  Transaction transaction;
  Access(table_).Delete();
  // The key is read from `stored` after the row's deletion, so that deletion has to leave `stored`
  // in place.
  ReleaseChildren(table_, StoredRow(table_));
  transaction.Commit();
}

}  // namespace nomina
