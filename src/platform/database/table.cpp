#include "platform/database/table.h"

#include <algorithm>
#include <stdexcept>

namespace nomina {
namespace {

std::vector<const Table*>& Declared() {
  static std::vector<const Table*> tables;
  return tables;
}

}  // namespace

Key::Key(const Table& table, Uniqueness uniqueness, std::vector<Field> fields)
    : table_{&table}, unique_{uniqueness == Unique}, fields_{std::move(fields)} {
  table.keys_.push_back(*this);
}

Key::Key(const Table& alias, const Key& original) : table_{&alias}, unique_{original.unique_} {
  for (const Field& field : original.fields_) fields_.emplace_back(alias, field.index());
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
  std::erase_if(tables, [](const Table* table) { return table->keys().empty(); });
  std::ranges::sort(tables, {}, &Table::name);
  return tables;
}

const Key& Table::identifying_key() const {
  const auto key = std::ranges::find_if(keys_, &Key::unique);
  if (key == keys_.end()) throw std::logic_error{prefix() + " has no unique key"};
  return *key;
}

std::vector<Field> Table::Completed(std::vector<Field> fields) const {
  for (const Field& field : identifying_key().fields()) {
    if (std::ranges::none_of(fields, [&](const Field& has) { return has.Is(field); })) {
      fields.push_back(field);
    }
  }
  return fields;
}

std::string Table::ColumnList() const {
  std::string list;
  for (const Field& field : fields()) list.append(list.empty() ? "" : ", ").append(field.name());
  return list;
}

}  // namespace nomina
