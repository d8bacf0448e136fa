#include "platform/database/sqlite/sqlite_dialect.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/database/error.h"
#include "platform/database/translation.h"
#include "platform/values/path.h"
#include "platform/values/text.h"

namespace nomina {

namespace fs = std::filesystem;

namespace {

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff", each part within its range.
bool IsTimeOfDay(std::string_view text) {
  const auto part = [&](std::size_t at, int most) {
    const std::string_view digits = text.substr(at, 2);
    return digits.size() == 2 && AllDigits(digits) && std::stoi(std::string{digits}) <= most;
  };
  if (!part(0, 23) || text.substr(2, 1) != ":" || !part(3, 59)) return false;
  if (text.size() == 5) return true;
  if (text[5] != ':' || !part(6, 59)) return false;
  if (text.size() == 8) return true;
  return text[8] == '.' && text.size() > 9 && text.size() <= 16 && AllDigits(text.substr(9));
}

// A date as the server reads it, "20200601" or "2020-06-01", perhaps with a time of day behind a
// blank or, in the second form, a "T", as the ISO text that a date column holds here: the time
// counts no more than it does in the server's date columns. Nothing for anything else, since the
// server refuses whatever would make a text of some other date.
std::optional<std::string> IsoDateLiteral(const std::string& literal) {
  std::string text = Replace(literal.substr(1, literal.size() - 2), "''", "'");
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const bool dashed = text.size() >= 10 && text[4] == '-' && text[7] == '-';
  std::string digits =
      dashed ? text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2) : text.substr(0, 8);
  const std::size_t date_length = dashed ? 10 : 8;
  const std::string_view rest = std::string_view{text}.substr(std::min(text.size(), date_length));
  if (digits.size() != 8 || !AllDigits(digits)) return std::nullopt;
  if (!rest.empty()) {
    const bool separated = rest.front() == ' ' || (dashed && rest.front() == 'T');
    if (!separated || !IsTimeOfDay(rest.substr(1))) return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    return std::stoi(digits.substr(at, length));
  };
  const std::chrono::year_month_day date{
      std::chrono::year{number(0, 4)}, std::chrono::month(number(4, 2)),
      std::chrono::day(number(6, 2))};
  if (!date.ok() || number(0, 4) == 0) return std::nullopt;  // The server knows no year 0.
  return "'" + digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6) + "'";
}

}  // namespace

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

Sql SqliteDialect::Translate(std::string_view server_sql) const {
  std::vector<Token> tokens = Tokenize(server_sql);
  // Before the databases' names give way to the engine's, which the INSERT's table would lose.
  WriteDatesAs(tokens, IsoDateLiteral);
  Sql sql;
  ReplaceDatabaseReferences(tokens, [&](const std::string& database, const Token& table) {
    if (SameText(database, "MASTER") && table.Is("SYSDATABASES")) return ListDatabases();
    // The name only ever chooses among the files that are there: it is never made into a path.
    const std::vector<fs::path> files = DatabaseFiles();
    const auto name = [](const fs::path& file) { return ToText(file.stem()); };
    auto file = std::ranges::find(files, database, name);
    if (file == files.end()) {
      file =
          std::ranges::find_if(files, [&](auto& each) { return SameText(name(each), database); });
    }
    if (file == files.end()) {
      throw DataError{DataError::Kind::Rejected, "No existe la base de datos " + database + "."};
    }
    if (*file == file_) return "main." + table.text;
    sql.other_databases.push_back(ToText(*file));
    return Alias(sql.other_databases.size() - 1) + "." + table.text;
  });
  CastTextsAsServer(tokens);
  CompareTextsAsServer(tokens, *this);
  sql.text = Untokenize(tokens);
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
