/*
 * Builds the SQL that engines share out of tables, fields and values, and leaves what differs to
 * virtual methods. Comparisons put a field's column and its value through the same `Comparable`
 * expression, and Create indexes that expression too. A value travels as a parameter beside the
 * text, so pieces must be joined in the order of their "?".
 */
#include "platform/database/dialect.h"

#include "platform/database/sql_tree.h"
#include "platform/values/text.h"

namespace nomina {

Sql Dialect::Condition(const Table& table, std::string_view server_sql) const {
  return TranslateCondition(table, WrittenCondition(server_sql));
}

Sql Dialect::SelectFirst(std::size_t count, const Sql& rest) const {
  // `rest` starts behind the word SELECT and must end where a LIMIT can follow: "A FROM T" and 1
  // give "SELECT A FROM T LIMIT 1".
  return "SELECT " + rest + (" LIMIT " + std::to_string(count));
}

Sql Dialect::InsertNumbered(const Sql& into, const Sql& values, const Field& identity) const {
  return into + values + (" RETURNING " + identity.name());
}

std::string Dialect::IndexColumn(const Field& field) const {
  return "(" + Comparable(field, field.name()) + ")";
}

std::vector<std::string> Dialect::Create(const Table& table) const {
  std::vector<std::string> columns;
  for (const Field& field : table.fields()) {
    columns.push_back(field.name() + " " + ColumnDefinition(field));
  }
  std::vector statements{
      "CREATE TABLE " + table.name() + " (\n  " + Join(columns, ",\n  ") + "\n)"};

  for (const Key& key : table.keys()) {
    columns.clear();
    for (const Field& field : key.IndexFields()) columns.push_back(IndexColumn(field));
    // The CREATE TABLE already counts as one, so the first key gets _LLAVE1. The prerequisites go
    // in front only after this loop, or they would shift the numbers.
    const std::string name = table.name() + "_LLAVE" + std::to_string(statements.size());
    std::string kind = key.unique() ? "UNIQUE INDEX" : "INDEX";
    // Told by address, so `identifying_key` must return an element of `keys()` itself, not a copy.
    if (&key == &table.identifying_key()) kind = IdentifyingIndex();
    statements.push_back(
        "CREATE " + kind + " " + name + " ON " + table.name() + " (" + Join(columns, ", ") + ")");
  }
  std::vector<std::string> prerequisites = Prerequisites();
  statements.insert(statements.begin(), prerequisites.begin(), prerequisites.end());
  return statements;
}

Sql Dialect::Contains(const Field& field, const std::string& comparable, std::string part,
                      bool at_start) const {
  // The "!" goes first, or it would double those put before the others: "5%" becomes "5!%", and
  // would then become "5!!%", an escaped "!" and a live wildcard.
  for (const std::string special : {"!", "%", "_", "["}) {
    part = Replace(part, special, "!" + special);
  }
  // Where Ñ sorts as two characters it is made one again, or N would match half of it.
  const auto whole_letters = [](const std::string& text) {
    return "REPLACE(" + text + ", 'N~', 'Ñ')";
  };
  return {
      whole_letters(comparable) + " LIKE " + whole_letters(Comparable(field, "?")) + " ESCAPE '!'",
      {(at_start ? "" : "%") + part + "%"}};
}

Sql Dialect::Compare(const Field& field, std::string_view comparison, const Value& value) const {
  return Compare(field, Comparable(field, field.name()), comparison, value);
}

Sql Dialect::ComparableValue(const Field& field, const Value& value) const {
  // Given a number, a server would compare every text of the column as one.
  if (field.type() == FieldType::Text) return {Comparable(field, "?"), {value.text()}};
  return {Comparable(field, "?"), {value.null() ? field.Fit(value) : value}};
}

Sql Dialect::Compare(const Field& field, std::string comparable, std::string_view comparison,
                     const Value& value) const {
  comparable.append(" ").append(comparison).append(" ");
  return std::move(comparable) + ComparableValue(field, value);
}

Sql Dialect::Assign(const Field& field, const Value& value) const {
  return {field.name() + " = " + Placeholder(field), {value}};
}

Sql Dialect::Match(const std::vector<Field>& fields, const Row& values) const {
  Sql condition;
  // Fewer values than fields compare only the first fields, as two do for a key of three; more
  // would read past the end of `fields`. No values give an empty condition.
  for (std::size_t i = 0; i < values.size(); ++i) condition.And(Compare(fields[i], "=", values[i]));
  return condition;
}

}  // namespace nomina
