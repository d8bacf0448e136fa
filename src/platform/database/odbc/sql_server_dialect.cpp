#include "platform/database/odbc/sql_server_dialect.h"

#include <algorithm>

#include "platform/database/error.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

// Stands for no date where NULL can't. It lies before our calendar, so it is read back as none.
const std::string kNoDate = "'00010101'";

bool InKey(const Field& field) {
  const auto holds_field = [&](const Key& key) {
    return std::ranges::count(key.fields(), field.index(), &Field::index) > 0;
  };
  return std::ranges::any_of(static_cast<const Table&>(field.record()).keys(), holds_field);
}

std::string Blank(const Field& field) {
  switch (field.type()) {
    case FieldType::Text: return "''";
    case FieldType::Date: return kNoDate;
    case FieldType::Binary: return "0x";
    default: return "0";
  }
}

std::string ColumnType(const Field& field) {
  const auto size = [&](std::size_t largest) {
    return "(" + (field.width() > largest ? "MAX" : std::to_string(field.width())) + ")";
  };
  switch (field.type()) {
    case FieldType::Text: return "NVARCHAR" + size(4000) + " COLLATE Modern_Spanish_CI_AI";
    case FieldType::Binary: return "VARBINARY" + size(8000);
    case FieldType::Real: return "FLOAT";
    case FieldType::Long: return "INT";
    case FieldType::Short: return "SMALLINT";
    case FieldType::Byte: return "TINYINT";
    case FieldType::Date: return "DATE";
    case FieldType::Identity: return "INT IDENTITY(1, 1)";
  }
  return {};
}

// T-SQL needs no semicolon between statements, nor even a blank behind a number. These words are
// reserved, and each begins a statement that changes something.
bool BeginsCommand(const Token& token) {
  if (token.kind != Token::Kind::Word) return false;
  const std::string word = Upper(token.text);
  const bool after_number = word.front() <= '9';
  for (const std::string_view command :
       {"ALTER",   "BACKUP",   "BEGIN",   "COMMIT",   "CREATE", "DBCC",   "DELETE",
        "DENY",    "DROP",     "EXEC",    "EXECUTE",  "GRANT",  "INSERT", "KILL",
        "MERGE",   "RESTORE",  "REVOKE",  "ROLLBACK", "UPDATE", "USE",    "SHUTDOWN",
        "WAITFOR", "TRUNCATE", "DECLARE", "SETUSER"}) {
    if (after_number ? word.ends_with(command) : word == command) return true;
  }
  return false;
}

// The literal, spelt so that the server takes every character of it.
std::string Intact(std::string literal) {
  // A backslash that ends a line is dropped together with the line's end.
  literal = Replace(literal, "\\\n", "\\\\\n\n");
  literal = Replace(literal, "\\\r\n", "\\\\\r\n\r\n");
  // Without the N it would pass through the database's code page, which may lack our letters.
  return IsAscii(literal) ? literal : " N" + literal;
}

}  // namespace

Sql SqlServerDialect::Translate(std::string_view server_sql) const {
  std::vector<Token> tokens = Tokenize(server_sql);
  for (Token& token : tokens) {
    if (&token != &tokens.front() && BeginsCommand(token)) {
      throw DataError{DataError::Kind::Rejected, "Solo se admite una instrucción."};
    }
    if (token.kind == Token::Kind::Literal) token.text = Intact(token.text);
    // Some characters beyond ASCII are blanks to the server, and would split the word.
    if (token.kind == Token::Kind::Word && !IsAscii(token.text)) token.text = QuoteName(token.text);
  }
  return Untokenize(tokens);
}

std::string SqlServerDialect::Comparable(const Field& field, std::string_view operand) const {
  // Of the values that are bound, only a blank date is NULL.
  const bool may_be_null = operand == "?" ? field.type() == FieldType::Date : !InKey(field);
  const std::string text{operand};
  return may_be_null ? "ISNULL(" + text + ", " + Blank(field) + ")" : text;
}

std::string SqlServerDialect::Placeholder(const Field& field) const {
  return InKey(field) ? Comparable(field, "?") : "?";
}

Sql SqlServerDialect::SelectFirst(std::size_t count, const Sql& rest) const {
  return ("SELECT TOP (" + std::to_string(count) + ") ") + rest;
}

Sql SqlServerDialect::SelectLocked(const Table& table, const Sql& condition) const {
  return ("SELECT " + table.ColumnList() + " FROM " + table.name()) +
         (" WITH (UPDLOCK, ROWLOCK) WHERE " + condition);
}

Sql SqlServerDialect::InsertNumbered(const Sql& into, const Sql& values,
                                     const Field& identity) const {
  return into + (" OUTPUT INSERTED." + identity.name()) + values;
}

// Those that a name without a schema reaches.
std::string SqlServerDialect::ListTables() const {
  return "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES "
         "WHERE TABLE_SCHEMA IN (SCHEMA_NAME(), 'dbo')";
}

std::vector<std::string> SqlServerDialect::SessionSettings(
    std::chrono::milliseconds patience) const {
  return {
      "SET LOCK_TIMEOUT " + std::to_string(patience.count()),
      "SET QUOTED_IDENTIFIER ON",  // A misspelt "NAME" is an error, not a text.
      "SET XACT_ABORT OFF",        // A duplicate key undoes its own statement alone.
      "SET NOCOUNT ON",
  };
}

std::string SqlServerDialect::ColumnDefinition(const Field& field) const {
  const std::string type = ColumnType(field);
  if (field.type() == FieldType::Identity) return type + " NOT NULL";
  if (InKey(field)) return type + " NOT NULL DEFAULT " + Blank(field);
  const bool blank_is_null = field.type() == FieldType::Date || field.type() == FieldType::Binary;
  return type + (blank_is_null ? " NULL" : " NULL DEFAULT " + Blank(field));
}

}  // namespace nomina
