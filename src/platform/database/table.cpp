/*
 * Keeps the catalogue from which `All` and `Named` answer: constructing a table, a key or a
 * relation also enters it in a shared list or in the table it belongs to. A key must therefore
 * follow its table, and the first unique one identifies the rows. An alias is not catalogued; it
 * takes copies of the keys that its original has by then, and shares its name, title and children.
 */
#include "platform/database/table.h"

#include <algorithm>
#include <stdexcept>

#include "platform/values/text.h"

namespace nomina {
namespace {

// A local static is built on first use, so tables at namespace scope can register in whatever
// order their sources are initialised.
std::vector<const Table*>& Declared() {
  static std::vector<const Table*> tables;
  return tables;
}

}  // namespace

Key::Key(const Table& table, Uniqueness uniqueness, std::vector<Field> fields,
         std::vector<Field> carried)
    : table_{&table},
      unique_{uniqueness == Unique},
      fields_{std::move(fields)},
      carried_{std::move(carried)} {
  table.keys_.push_back(*this);
}

Key::Key(const Table& alias, const Key& original) : table_{&alias}, unique_{original.unique_} {
  for (const Field& field : original.fields_) fields_.emplace_back(alias, field.index());
}

std::vector<Field> Key::IndexFields() const {
  std::vector<Field> fields = fields_;
  if (unique_) return fields;
  for (const Field& field : table_->identifying_key().fields()) {
    // The identifying key breaks ties between duplicates: a key on B that carries C, in a table
    // identified by A and B, gives B, A, C.
    if (std::ranges::count(fields, field.index(), &Field::index) == 0) fields.push_back(field);
  }
  fields.insert(fields.end(), carried_.begin(), carried_.end());
  return fields;
}

Relation::Relation(const Table& child, std::vector<Field> fields, const Key& parent_key,
                   OnDelete on_delete)
    : child_{&child}, fields_{std::move(fields)}, parent_key_{parent_key}, on_delete_{on_delete} {
  if (fields_.size() != parent_key.fields().size()) {
    throw std::logic_error{child.prefix() + " does not hold its parent's whole key"};
  }
  parent_key.table().children_.push_back(*this);
}

Table::Table(std::string prefix, std::string title, std::size_t size)
    : RecordLayout{std::move(prefix), size}, title_{std::move(title)} {
  Declared().push_back(this);
}

Table::Table(std::string prefix, AliasOf original)
    : RecordLayout{std::move(prefix), original.table.size()}, original_{&original.table} {
  DeclareFieldsOf(original.table);
  for (const Key& key : original.table.keys()) keys_.emplace_back(*this, key);
}

std::vector<const Table*> Table::All() {
  std::vector<const Table*> tables = Declared();
  // A table has no key yet when its constructor registers it, so mere buffers can only be left out
  // here.
  std::erase_if(tables, [](const Table* table) { return table->keys().empty(); });
  std::ranges::sort(tables, {}, &Table::name);
  return tables;
}

const Table* Table::Named(std::string_view name) {
  for (const Table* table : All()) {
    if (SameText(table->name(), name)) return table;
  }
  return nullptr;
}

const Key& Table::identifying_key() const {
  const auto key = std::ranges::find_if(keys_, &Key::unique);
  if (key == keys_.end()) throw std::logic_error{prefix() + " has no unique key"};
  return *key;
}

std::string Table::ColumnList() const {
  std::string list;
  for (const Field& field : fields()) list.append(list.empty() ? "" : ", ").append(field.name());
  return list;
}

}  // namespace nomina
