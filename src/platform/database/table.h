#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/database/record.h"

namespace nomina {

class Table;

enum Uniqueness { Unique, Duplicates };

// An order of a table's rows, with an index behind it. The table's first unique key identifies its
// rows.
class Key {
 public:
  // The index of a key with duplicates also holds the `carried` fields, so that a condition on them
  // passes over rows without reading them.
  Key(const Table& table, Uniqueness uniqueness, std::vector<Field> fields,
      std::vector<Field> carried = {});
  // The same key in an alias of its table.
  Key(const Table& alias, const Key& original);

  const Table& table() const { return *table_; }
  bool unique() const { return unique_; }
  const std::vector<Field>& fields() const { return fields_; }
  // What its index holds: the whole order that a list reads by, so that no page needs sorting.
  std::vector<Field> IndexFields() const;

 private:
  const Table* table_;
  bool unique_;
  std::vector<Field> fields_;
  std::vector<Field> carried_;
};

enum class OnDelete { Refuse, DeleteChildren };

// Fields of a child table that hold a parent's key. The relation managers keep it; the database has
// no constraint, so a row whose parent is missing can still be stored and listed.
class Relation {
 public:
  Relation(const Table& child, std::vector<Field> fields, const Key& parent_key,
           OnDelete on_delete = OnDelete::Refuse);

  const Table& child() const { return *child_; }
  const std::vector<Field>& fields() const { return fields_; }
  const Key& parent_key() const { return parent_key_; }
  OnDelete on_delete() const { return on_delete_; }

 private:
  const Table* child_;
  std::vector<Field> fields_;
  Key parent_key_;
  OnDelete on_delete_;
};

struct AliasOf {
  const Table& table;
};

// A record that the database stores. One that declares no key, such as a carrier of statements, is
// only a buffer.
class Table : public RecordLayout {
 public:
  // `title` is what messages call the table.
  Table(std::string prefix, std::string title, std::size_t size = 0);
  // A second buffer over the same rows.
  Table(std::string prefix, AliasOf original);

  // Every table that the database holds, by name.
  static std::vector<const Table*> All();
  // The one of them with this name, in any case; null for none.
  static const Table* Named(std::string_view name);

  // The name in SQL.
  const std::string& name() const { return original_->prefix(); }
  const std::string& title() const { return original_->title_; }
  const std::vector<Key>& keys() const { return keys_; }
  const Key& identifying_key() const;
  const std::vector<Relation>& children() const { return original_->children_; }

  // "COD_MOTIVO, MOTIVO"
  std::string ColumnList() const;

 private:
  friend class Key;
  friend class Relation;

  const Table* original_ = this;
  std::string title_;
  mutable std::vector<Key> keys_;
  mutable std::vector<Relation> children_;
};

}  // namespace nomina
