#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/sql.h"
#include "platform/database/table.h"

namespace nomina {

// All that differs between database engines. The defaults are the SQL that most of them share.
class Dialect {
 public:
  virtual ~Dialect() = default;

  // A statement or condition written for SQL Server, as this engine must get it. Throws DataError
  // when `Tokenize` refuses the text.
  virtual Sql Translate(std::string_view server_sql) const = 0;
  // A condition on the table's rows that a user wrote for SQL Server, as this engine must get it,
  // to be put in parentheses. Throws DataError Rejected for one that could leave its place
  // (`WrittenCondition`), and as `Translate` does.
  Sql Condition(const Table& table, std::string_view server_sql) const;

  // The operand, which is the field's column or a "?", in the form in which it is compared, ordered
  // and indexed: NULL as blank, and text the Spanish way, whatever its case, accents and trailing
  // blanks.
  virtual std::string Comparable(const Field& field, std::string_view operand) const = 0;
  // A value of the field in its comparable form: by default, the form of a "?" that takes it.
  virtual Sql ComparableValue(const Field& field, const Value& value) const;
  // What takes the field's value in an insert or update: an expression with one "?".
  virtual std::string Placeholder(const Field& /*field*/) const { return "?"; }

  // The first `count` rows of "SELECT `rest`".
  virtual Sql SelectFirst(std::size_t count, const Sql& rest) const;
  // Reads whole rows and keeps other users from changing them until the transaction ends.
  virtual Sql SelectLocked(const Table& table, const Sql& condition) const = 0;
  // An insert whose one result is the number that the database gave to `identity`.
  virtual Sql InsertNumbered(const Sql& into, const Sql& values, const Field& identity) const;

  // A query for the names of the tables that exist.
  virtual std::string ListTables() const = 0;
  // The statements that create the table and its indexes, after those of what its columns need.
  std::vector<std::string> Create(const Table& table) const;

  // These two take, as `comparable`, a value of the field that is already in that form.
  Sql Compare(const Field& field, std::string comparable, std::string_view comparison,
              const Value& value) const;
  // It holds `part` as it stands: anywhere, or at its start.
  Sql Contains(const Field& field, const std::string& comparable, std::string part,
               bool at_start) const;
  // "`field` `comparison` `value`"
  Sql Compare(const Field& field, std::string_view comparison, const Value& value) const;
  // "`field` = `value`", for an update.
  Sql Assign(const Field& field, const Value& value) const;
  // Each of the first fields equals its value.
  Sql Match(const std::vector<Field>& fields, const Row& values) const;

 protected:
  // What the columns need made before any table is, each statement one that can be run again.
  virtual std::vector<std::string> Prerequisites() const { return {}; }
  virtual Sql TranslateCondition(const Table& /*table*/, std::string_view condition) const {
    return Translate(condition);
  }
  // What follows the column's name in CREATE TABLE.
  virtual std::string ColumnDefinition(const Field& field) const = 0;
  virtual std::string IdentifyingIndex() const { return "UNIQUE INDEX"; }
  virtual std::string IndexColumn(const Field& field) const;
};

}  // namespace nomina
