#include "platform/database/odbc/sql_server_dialect.h"

#include <algorithm>
#include <span>
#include <utility>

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

[[noreturn]] void RefuseSecondStatement() {
  throw DataError{DataError::Kind::Rejected, "Solo se admite una instrucción."};
}

bool IsAnyOf(const Token& token, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return token.Is(word); });
}

// Each begins a statement, and none has a use within one of ours. A WITH that names queries begins
// one only after a semicolon, which `Tokenize` refuses.
constexpr std::string_view kCommands[] = {
    "ADD",     "ALTER",       "BACKUP",   "BEGIN",        "BREAK",    "BULK",      "CHECKPOINT",
    "CLOSE",   "COMMIT",      "CONTINUE", "CONVERSATION", "CREATE",   "DBCC",      "DEALLOCATE",
    "DECLARE", "DELETE",      "DENY",     "DISABLE",      "DROP",     "DUMP",      "ENABLE",
    "EXEC",    "EXECUTE",     "GOTO",     "GRANT",        "IF",       "INSERT",    "KILL",
    "LINENO",  "LOAD",        "MERGE",    "OPEN",         "PRINT",    "RAISERROR", "READTEXT",
    "RECEIVE", "RECONFIGURE", "RESTORE",  "RETURN",       "REVERT",   "REVOKE",    "ROLLBACK",
    "SAVE",    "SETUSER",     "SHUTDOWN", "THROW",        "TRUNCATE", "UPDATE",    "UPDATETEXT",
    "USE",     "WAITFOR",     "WHILE",    "WRITETEXT"};
// These begin one too, but also stand within one where `StatementReader` lets them.
constexpr std::string_view kPlacedCommands[] = {"FETCH", "SELECT", "SET"};

// After each of these an operand is due.
constexpr std::string_view kOperandBefore[] = {
    "ALL",      "AND",         "ANY",    "BETWEEN", "BY",     "CASE",   "COALESCE",  "CONVERT",
    "DISTINCT", "ELSE",        "EXCEPT", "EXISTS",  "HAVING", "IN",     "INTERSECT", "LEFT",
    "LIKE",     "NOT",         "NULLIF", "OR",      "RIGHT",  "SELECT", "SOME",      "THEN",
    "TOP",      "TRY_CONVERT", "UNION",  "VALUES",  "WHEN",   "WHERE"};
// And a table after these.
constexpr std::string_view kTableBefore[] = {"APPLY", "FROM", "JOIN"};

bool IsName(const Token& token) {
  if (token.kind == Token::Kind::Delimited) return true;
  return token.kind == Token::Kind::Word && token.text.front() > '9' &&
         QuoteName(token.text) == token.text;
}

bool IsBinaryLiteral(std::string_view word) {
  return word.size() > 2 && (word.starts_with("0x") || word.starts_with("0X")) &&
         word.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
}

// The server needs no blank behind a number either: "1delete" is a 1 and a DELETE.
bool EndsInCommand(const Token& token) {
  if (token.kind != Token::Kind::Word || token.text.front() > '9' || IsBinaryLiteral(token.text)) {
    return false;
  }
  const std::string word = Upper(token.text);
  const auto ends_word = [&](std::string_view command) { return word.ends_with(command); };
  return std::ranges::any_of(kCommands, ends_word) ||
         std::ranges::any_of(kPlacedCommands, ends_word);
}

// T-SQL needs no semicolon between statements: one ends wherever the next can begin. This reads a
// statement or a condition and refuses each word or parenthesis that would begin another.
class StatementReader {
 public:
  explicit StatementReader(const std::vector<Token>& tokens) : tokens_{tokens} {}

  void RequireOne() {
    for (std::size_t at = 1; at < tokens_.size(); ++at) {
      const Token& token = tokens_[at];
      if (token.Is("(")) {
        if (depth_ == 0 && OpensQuery(at) && !MayOpenQuery(at)) RefuseSecondStatement();
        ++depth_;
      }
      if (token.Is(")")) --depth_;
      if (token.kind != Token::Kind::Word) continue;
      if (IsAnyOf(token, kCommands) || EndsInCommand(token) || !Placed(at)) {
        RefuseSecondStatement();
      }
      if (depth_ == 0 && token.Is("VALUES")) awaits_rows_ = false;
    }
  }

 private:
  // Whether a word of `kPlacedCommands` stands where it is part of this statement.
  bool Placed(std::size_t at) {
    static constexpr std::string_view kRows[] = {"ROW", "ROWS"};  // OFFSET 10 ROWS FETCH ...
    const Token& token = tokens_[at];
    if (token.Is("FETCH")) return IsAnyOf(tokens_[at - 1], kRows);
    if (token.Is("SET")) return depth_ == 0 && std::exchange(awaits_set_, false);
    if (token.Is("SELECT")) {
      return depth_ > 0 || std::exchange(awaits_rows_, false) || FollowsSetOperator(at);
    }
    return true;
  }

  // Whether a query begins inside the parenthesis at `at`, or in others just inside it.
  bool OpensQuery(std::size_t at) const {
    while (at < tokens_.size() && tokens_[at].Is("(")) ++at;
    return at < tokens_.size() && tokens_[at].Is("SELECT");
  }

  // After a whole expression or name, as in "SELECT 1 (SELECT 2)", a parenthesis begins another
  // statement. It may open a query only as an operand, a derived table or a function's argument.
  bool MayOpenQuery(std::size_t at) const {
    if (OperandDue(at)) return true;
    if (!IsName(tokens_[at - 1])) return false;
    // A function's, not a table's or an alias: the name stands where an expression is due.
    const std::size_t start = NameStart(at - 1);
    return start == 0 || (OperandDue(start) && !IsAnyOf(tokens_[start - 1], kTableBefore));
  }

  bool OperandDue(std::size_t at) const {
    if (at == 0) return true;
    const Token& before = tokens_[at - 1];
    if (before.kind != Token::Kind::Symbol) {
      return IsAnyOf(before, kOperandBefore) || IsAnyOf(before, kTableBefore);
    }
    return !before.Is(")") && !before.Is(".") && !before.Is("..");
  }

  // Where the name that ends at `last` starts, with the names that qualify it.
  std::size_t NameStart(std::size_t last) const {
    while (last >= 2 && (tokens_[last - 1].Is(".") || tokens_[last - 1].Is("..")) &&
           IsName(tokens_[last - 2])) {
      last -= 2;
    }
    return last;
  }

  bool FollowsSetOperator(std::size_t at) const {
    static constexpr std::string_view kOperators[] = {"UNION", "EXCEPT", "INTERSECT"};
    const Token& before = tokens_[at - 1];
    return IsAnyOf(before, kOperators) ||
           (before.Is("ALL") && at >= 2 && tokens_[at - 2].Is("UNION"));
  }

  const std::vector<Token>& tokens_;
  int depth_ = tokens_.front().Is("(") ? 1 : 0;
  bool awaits_rows_ = tokens_.front().Is("INSERT");  // INSERT ... SELECT
  bool awaits_set_ = tokens_.front().Is("UPDATE");   // UPDATE ... SET
};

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
  if (!tokens.empty()) StatementReader{tokens}.RequireOne();
  for (Token& token : tokens) {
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

Sql SqlServerDialect::SelectAt(std::size_t above, const Sql& rest) const {
  return "SELECT " + rest + (" OFFSET " + std::to_string(above) + " ROWS FETCH NEXT 1 ROWS ONLY");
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
