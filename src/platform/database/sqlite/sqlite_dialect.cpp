#include "platform/database/sqlite/sqlite_dialect.h"

#include <algorithm>

#include "platform/database/error.h"
#include "platform/database/sqlite/sqlite_translation.h"
#include "platform/database/translation.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {

namespace fs = std::filesystem;

std::vector<fs::path> SqliteDialect::DatabaseFiles() const {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator{file_.parent_path(), error}) {
    if (entry.path().extension() == ".db") files.push_back(entry.path());
  }
  if (error) throw DataError{DataError::Kind::Unreachable, error.message()};
  std::ranges::sort(files);
  return files;
}

// Name, number and owner, as the server lists them. Owner "01" is its built-in administrator.
std::string SqliteDialect::ListDatabases() const {
  std::string rows = "('master', 1, '01')";
  int number = 1;
  for (const fs::path& file : DatabaseFiles()) {
    rows += ", (" + QuoteLiteral(ToText(file.stem())) + ", " + std::to_string(++number) + ", '02')";
  }
  return "(SELECT column1 AS name, column2 AS dbid, column3 AS sid FROM (VALUES " + rows + "))";
}

// The name only ever chooses among the files that are there: it is never made into a path.
std::string SqliteDialect::Reference(const std::string& database, const std::string& table,
                                     Sql& sql) const {
  if (SameText(database, "MASTER") && SameText(table, "SYSDATABASES")) return ListDatabases();
  const std::vector<fs::path> files = DatabaseFiles();
  const auto name = [](const fs::path& file) { return ToText(file.stem()); };
  auto file = std::ranges::find(files, database, name);
  if (file == files.end()) {
    file = std::ranges::find_if(files, [&](auto& each) { return SameText(name(each), database); });
  }
  if (file == files.end()) {
    throw DataError{DataError::Kind::Rejected, "No existe la base de datos " + database + "."};
  }
  if (*file == file_) return "main." + table;
  sql.other_databases.push_back(ToText(*file));
  return Alias(sql.other_databases.size() - 1) + "." + table;
}

Sql SqliteDialect::Translate(std::string_view server_sql) const {
  Sql sql;
  sql.text = SqliteStatement(
      ParseStatement(Tokenize(server_sql)),
      [&](const std::string& database, const std::string& table) {
        return Reference(database, table, sql);
      });
  return sql;
}

Sql SqliteDialect::TranslateCondition(const Table& table, std::string_view condition) const {
  Sql sql;
  sql.text = SqliteCondition(
      ParseCondition(Tokenize(condition)), table,
      [&](const std::string& database, const std::string& name) {
        return Reference(database, name, sql);
      });
  return sql;
}

std::string SqliteDialect::Comparable(const Field& field, std::string_view operand) const {
  switch (field.type()) {
    case FieldType::Text: return SpanishSortKey(operand);
    case FieldType::Identity: return std::string{operand};
    case FieldType::Date: return "coalesce(" + std::string{operand} + ",'')";
    default: return "coalesce(" + std::string{operand} + ",0)";
  }
}

// A text's key is bound rather than worked out by the statement. Preparing the statement, which
// SQLite does once for each connection, then costs a fifth less, since it matches each long
// expression in it against those of every index.
Sql SqliteDialect::ComparableValue(const Field& field, const Value& value) const {
  if (field.type() != FieldType::Text) return Dialect::ComparableValue(field, value);
  return {"?", {SqliteSpanishSortKeyOf(value.text())}};
}

// A transaction already holds the whole file.
Sql SqliteDialect::SelectLocked(const Table& table, const Sql& condition) const {
  return ("SELECT " + table.ColumnList() + " FROM " + table.name() + " WHERE ") + condition;
}

std::string SqliteDialect::ListTables() const {
  return "SELECT name FROM sqlite_master WHERE type = 'table'";
}

std::string SqliteDialect::ColumnDefinition(const Field& field) const {
  switch (field.type()) {
    case FieldType::Text: return "TEXT COLLATE NOCASE DEFAULT ''";
    case FieldType::Real: return "REAL DEFAULT 0";
    case FieldType::Date: return "TEXT DEFAULT NULL";
    case FieldType::Identity: return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case FieldType::Binary: return "BLOB DEFAULT NULL";
    default: return "INTEGER DEFAULT 0";
  }
}

}  // namespace nomina
