#include "platform/database/odbc/postgres_dialect.h"

#include <algorithm>

#include "platform/database/translation.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

std::string Delimited(std::string_view name) { return '"' + Replace(name, "\"", "\"\"") + '"'; }

// Our tables and columns are created without quotes, which folds their names to lower case.
std::string Folded(std::string name) {
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return name;
}

// Name, number and owner, as SQL Server lists them. The owner 01 is its built-in administrator.
// A schema stands for a database only where it holds tables of ours: most servers also keep the
// default one, "public", of which every query would fail.
std::string ListDatabases() {
  std::vector<std::string> ours;
  for (const Table* table : Table::All()) ours.push_back(QuoteLiteral(Folded(table->name())));
  return "(SELECT nspname AS name, oid AS dbid, decode(CASE WHEN nspname ~ "
         "'^(pg_|information_schema$)' THEN '01' ELSE '02' END, 'hex') AS sid FROM pg_namespace "
         "WHERE nspname IN (SELECT schemaname FROM pg_tables WHERE tablename IN (" +
         Join(ours, ", ") + ")) ORDER BY nspname) AS sysdatabases";
}

// SQL Server takes NULL for the lowest value, PostgreSQL for the highest.
void SortNullsLowest(std::vector<Token>& tokens) {
  int depth = 0;
  bool ordering = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    depth += int{token.Is("(")} - int{token.Is(")")};
    if (depth > 0) continue;
    ordering = ordering || token.Is("ORDER");
    if (ordering && (i + 1 == tokens.size() || tokens[i + 1].Is(","))) {
      token.text += token.Is("DESC") ? " NULLS LAST" : " NULLS FIRST";
    }
  }
}

}  // namespace

Sql PostgresDialect::Translate(std::string_view server_sql) const {
  std::vector<Token> tokens = Tokenize(server_sql);
  ReplaceDatabaseReferences(tokens, [](const std::string& database, const Token& table) {
    if (SameText(database, "MASTER") && table.Is("SYSDATABASES")) return ListDatabases();
    return Delimited(database) + "." + Delimited(Folded(table.Name()));
  });
  for (Token& token : tokens) {
    if (token.kind == Token::Kind::Delimited) token.text = Delimited(Folded(token.Name()));
    // Straight behind an E, a literal would take its backslashes for escapes.
    if (token.kind == Token::Kind::Literal) token.follows_blank = true;
  }
  CompareTextsAsServer(tokens, *this);
  SortNullsLowest(tokens);
  return Untokenize(tokens);
}

std::string PostgresDialect::Comparable(const Field& field, std::string_view operand) const {
  const std::string text{operand};
  switch (field.type()) {
    case FieldType::Text: return "(" + SpanishSortKey(operand) + " COLLATE \"C\")";
    case FieldType::Date: return "coalesce(CAST(" + text + " AS DATE), '0001-01-01')";
    case FieldType::Real: return "coalesce(CAST(" + text + " AS FLOAT), 0)";
    default: return "coalesce(" + text + ", 0)";
  }
}

Sql PostgresDialect::SelectLocked(const Table& table, const Sql& condition) const {
  return ("SELECT " + table.ColumnList() + " FROM " + table.name() + " WHERE ") + condition +
         " FOR UPDATE";
}

std::string PostgresDialect::ListTables() const {
  return "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()";
}

std::vector<std::string> PostgresDialect::SessionSettings(
    std::chrono::milliseconds patience) const {
  return {
      "SET lock_timeout = " + std::to_string(patience.count()),
      "SET standard_conforming_strings = on",  // A backslash in a literal is only a backslash.
  };
}

std::string PostgresDialect::ColumnDefinition(const Field& field) const {
  switch (field.type()) {
    case FieldType::Text: return "VARCHAR(" + std::to_string(field.width()) + ") DEFAULT ''";
    case FieldType::Real: return "FLOAT DEFAULT 0";
    case FieldType::Date: return "DATE";
    case FieldType::Identity: return "INTEGER GENERATED ALWAYS AS IDENTITY";
    case FieldType::Binary: return "BYTEA";
    default: return "INTEGER DEFAULT 0";
  }
}

}  // namespace nomina
