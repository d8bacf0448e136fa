#include "platform/database/odbc/postgres_dialect.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/database/error.h"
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

// Text columns compare as the server's accent- and case-blind Spanish collation does: Ñ is a
// letter of its own, and blanks at the end count for nothing, as the server pads the shorter
// text. ICU has no setting for that last rule, but a character column without a length compares
// without its trailing blanks and keeps the text as it was written; a check keeps its width.
constexpr std::string_view kCollation = "spanish_ci_ai";

// SQL Server's LIKE under that collation. PostgreSQL refuses LIKE under a collation that takes
// texts of other bytes for equal, so both sides are first made texts of the deterministic ICU
// collation that every server with ICU has: upper case by its rules, and decomposed, so that the
// accents are marks of their own and can go, all but the tilde of an N. Each letter then stays one,
// and _ takes an Ñ.
constexpr std::string_view kKeyOpen = "normalize(regexp_replace(normalize(upper((";
constexpr std::string_view kKeyClose =
    R"() COLLATE "und-x-icu"), NFD), '(?<!N)\u0303|[\u0300-\u0302\u0304-\u036f]', '', 'g'), NFC))";

bool IsAnyOf(const Token& token, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return token.Is(word); });
}

bool IsName(const Token& token) {
  return token.kind == Token::Kind::Word || token.kind == Token::Kind::Delimited;
}

// Binds more tightly than LIKE, between two operands.
bool IsOperator(const Token& token) {
  return IsAnyOf(token, {"+", "-", "*", "/", "%", "||", "&", "|", "^"});
}

// A name that, before a parenthesis, calls a function.
bool IsFunction(const Token& token) {
  return IsName(token) &&
         (!IsReservedWord(token.text) ||
          IsAnyOf(token, {"COALESCE", "NULLIF", "LEFT", "RIGHT", "CONVERT", "TRY_CONVERT",
                          "CURRENT_USER", "SESSION_USER"}));
}

// Reads the operands of LIKE, by their first and last tokens, in a statement that Tokenize has let
// by: its parentheses are balanced.
class Operands {
 public:
  explicit Operands(const std::vector<Token>& tokens) : tokens_{tokens} {}

  // The first token of the operand whose last is `last`.
  std::optional<std::size_t> Ending(std::size_t last) const {
    std::optional begin = PrimaryEnding(last);
    while (begin && *begin > 0) {
      const Token& before = tokens_[*begin - 1];
      const bool sign =
          IsAnyOf(before, {"+", "-", "~"}) && (*begin == 1 || !EndsOperand(*begin - 2));
      if (sign) {
        --*begin;
      } else if ((before.Is("COLLATE") || IsOperator(before)) && *begin > 1) {
        begin = PrimaryEnding(*begin - 2);
      } else {
        break;
      }
    }
    return begin;
  }

  // One past the last token of the operand that starts at `first`.
  std::optional<std::size_t> Starting(std::size_t first) const {
    while (first < tokens_.size() && IsAnyOf(tokens_[first], {"+", "-", "~"})) ++first;
    std::optional end = PrimaryStarting(first);
    while (end && *end + 1 < tokens_.size()) {
      if (tokens_[*end].Is("COLLATE")) {
        end = *end + 2;
      } else if (IsOperator(tokens_[*end])) {
        first = *end + 1;
        while (first < tokens_.size() && IsAnyOf(tokens_[first], {"+", "-", "~"})) ++first;
        end = PrimaryStarting(first);
      } else {
        break;
      }
    }
    return end;
  }

 private:
  bool EndsOperand(std::size_t at) const {
    const Token& token = tokens_[at];
    return token.kind == Token::Kind::Literal || token.Is(")") || token.Is("END") ||
           (IsName(token) && (!IsReservedWord(token.text) || token.Is("NULL")));
  }

  std::optional<std::size_t> PrimaryEnding(std::size_t last) const {
    const Token& token = tokens_[last];
    std::size_t begin = last;
    if (token.Is(")")) {
      begin = Matching(last, "(", ")", -1);
      if (begin > 0 && IsFunction(tokens_[begin - 1])) --begin;
    } else if (token.Is("END")) {
      begin = Matching(last, "CASE", "END", -1);
    } else if (!EndsOperand(last)) {
      return std::nullopt;
    }
    while (begin >= 2 && IsAnyOf(tokens_[begin - 1], {".", ".."}) && IsName(tokens_[begin - 2])) {
      begin -= 2;
    }
    return begin;
  }

  std::optional<std::size_t> PrimaryStarting(std::size_t first) const {
    if (first >= tokens_.size()) return std::nullopt;
    const Token& token = tokens_[first];
    if (token.Is("(")) return Matching(first, "(", ")", 1) + 1;
    if (token.Is("CASE")) return Matching(first, "CASE", "END", 1) + 1;
    if (token.kind == Token::Kind::Literal) return first + 1;
    if (!IsName(token)) return std::nullopt;
    std::size_t end = first + 1;
    while (end + 1 < tokens_.size() && IsAnyOf(tokens_[end], {".", ".."}) &&
           IsName(tokens_[end + 1])) {
      end += 2;
    }
    if (end < tokens_.size() && tokens_[end].Is("(") && IsFunction(tokens_[end - 1])) {
      end = Matching(end, "(", ")", 1) + 1;
    }
    return end;
  }

  // The token that closes or opens the one at `at`, going in `step`.
  std::size_t Matching(std::size_t at, std::string_view open, std::string_view close,
                       int step) const {
    const std::string_view inward = step > 0 ? open : close;
    int depth = 0;
    for (;; at += step) {
      depth += int{tokens_[at].Is(inward)} - int{tokens_[at].Is(step > 0 ? close : open)};
      if (depth == 0 || (step < 0 && at == 0) || (step > 0 && at + 1 == tokens_.size())) {
        return at;
      }
    }
  }

  const std::vector<Token>& tokens_;
};

[[noreturn]] void RefusePattern(std::string reason) {
  throw DataError{DataError::Kind::Rejected, std::move(reason)};
}

// The text of a literal.
std::string Unquoted(const Token& literal) {
  return Replace(literal.text.substr(1, literal.text.size() - 2), "''", "'");
}

// A pattern of SQL Server, whose LIKE takes a backslash for itself and a bracket for the start of a
// set of letters, as PostgreSQL's LIKE reads it under `escape`: the one written, or a backslash.
// Of the sets, it says only those that hold one of the letters that a bracket escapes: _, % and [.
std::string PatternOf(std::string_view pattern, std::string_view written_escape) {
  const std::string escape = written_escape.empty() ? "\\" : std::string{written_escape};
  std::string read;
  while (!pattern.empty()) {
    if (!written_escape.empty() && pattern.starts_with(escape)) {
      // What it escapes is taken as it stands, a bracket too.
      std::size_t length = escape.size() + (pattern.size() > escape.size() ? 1 : 0);
      while (length < pattern.size() && (pattern[length] & 0xC0) == 0x80) ++length;
      read += pattern.substr(0, length);
      pattern.remove_prefix(length);
    } else if (written_escape.empty() && pattern.front() == '\\') {
      read += "\\\\";
      pattern.remove_prefix(1);
    } else if (pattern.starts_with("[_]") || pattern.starts_with("[%]")) {
      read += escape + pattern[1];
      pattern.remove_prefix(3);
    } else if (pattern.starts_with("[[]")) {
      read += '[';
      pattern.remove_prefix(3);
    } else if (pattern.front() == '[') {
      RefusePattern("Entre corchetes, LIKE admite aquí solo [_], [%] o [[].");
    } else {
      read += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return read;
}

// The same for a pattern that only each row tells, under the escape that PatternOf takes; one that
// holds any other bracket is NULL, which neither LIKE nor NOT LIKE admits.
std::pair<std::string, std::string> PatternOfEachRow(std::string_view written_escape) {
  const std::string escape =
      std::string{kKeyOpen} + QuoteLiteral(written_escape.empty() ? "\\" : written_escape) +
      std::string{kKeyClose};
  const std::string doubled = written_escape.empty() ? R"(replace(p, '\', '\\'))" : "p";
  return {
      "(SELECT CASE WHEN strpos(replace(replace(replace(p, '[_]', ''), '[%]', ''), '[[]', ''), "
      "'[') > 0 THEN NULL ELSE replace(replace(replace(" +
          doubled + ", '[_]', " + escape + " || '_'), '[%]', " + escape +
          " || '%'), '[[]', '[') END FROM (SELECT ",
      " AS p) AS pattern)"};
}

// Each LIKE, NOT LIKE too, compares the keys of its sides, under the escape that SQL Server reads.
void MatchPatternsAsServer(std::vector<Token>& tokens) {
  const Operands operands{tokens};
  std::vector<std::string> before(tokens.size());
  std::vector<std::string> after(tokens.size());
  const auto wrap =
      [&](std::size_t begin, std::size_t end, std::string_view open, std::string_view close) {
        before[begin].insert(0, open);
        after[end - 1].append(close);
      };
  for (std::size_t at = 1; at + 1 < tokens.size(); ++at) {
    if (!tokens[at].Is("LIKE")) continue;
    const std::size_t last = tokens[at - 1].Is("NOT") && at > 1 ? at - 2 : at - 1;
    const std::optional subject = operands.Ending(last);
    const std::optional pattern_end = operands.Starting(at + 1);
    if (!subject || !pattern_end) continue;  // Not a LIKE that the server would read.
    const bool escaped = *pattern_end < tokens.size() && tokens[*pattern_end].Is("ESCAPE");
    std::string written_escape;
    if (escaped) {
      const std::size_t escape = *pattern_end + 1;
      if (escape >= tokens.size() || tokens[escape].kind != Token::Kind::Literal ||
          operands.Starting(escape) != escape + 1) {
        RefusePattern("El escape de LIKE ha de ser un texto escrito.");
      }
      written_escape = Unquoted(tokens[escape]);
      wrap(escape, escape + 1, kKeyOpen, kKeyClose);
    }

    wrap(*subject, last + 1, kKeyOpen, kKeyClose);
    const std::size_t pattern = at + 1;
    if (*pattern_end == pattern + 1 && tokens[pattern].kind == Token::Kind::Literal) {
      tokens[pattern].text = QuoteLiteral(PatternOf(Unquoted(tokens[pattern]), written_escape));
      wrap(pattern, pattern + 1, kKeyOpen, kKeyClose);
    } else {
      const auto [open, close] = PatternOfEachRow(written_escape);
      wrap(pattern, *pattern_end, open + std::string{kKeyOpen}, std::string{kKeyClose} + close);
    }
    if (!escaped) after[*pattern_end - 1].append(R"( ESCAPE '\')");
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    tokens[i].text = before[i] + tokens[i].text + after[i];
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
  SortNullsLowest(tokens);
  MatchPatternsAsServer(tokens);
  return Untokenize(tokens);
}

std::string PostgresDialect::Comparable(const Field& field, std::string_view operand) const {
  const std::string text{operand};
  switch (field.type()) {
    // The key is worked out on the bytes: replace() refuses the column's own collation.
    case FieldType::Text:
      return "(" + SpanishSortKey("(" + text + " COLLATE \"C\")") + " COLLATE \"C\")";
    case FieldType::Date: return "coalesce(CAST(" + text + " AS DATE), '0001-01-01')";
    case FieldType::Real: return "coalesce(CAST(" + text + " AS FLOAT), 0)";
    default: return "coalesce(" + text + ", 0)";
  }
}

Sql PostgresDialect::SelectLocked(const Table& table, const Sql& condition) const {
  return ("SELECT " + table.ColumnList() + " FROM " + table.name() + " WHERE ") + condition +
         " FOR UPDATE";
}

std::vector<std::string> PostgresDialect::Prerequisites() const {
  return {"CREATE COLLATION IF NOT EXISTS " + std::string{kCollation} +
          " (provider = icu, locale = 'es-u-ks-level1', deterministic = false)"};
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
    case FieldType::Text:
      return "BPCHAR COLLATE " + std::string{kCollation} + " DEFAULT '' CHECK (char_length(" +
             field.name() + ") <= " + std::to_string(field.width()) + ")";
    case FieldType::Real: return "FLOAT DEFAULT 0";
    case FieldType::Date: return "DATE";
    case FieldType::Identity: return "INTEGER GENERATED ALWAYS AS IDENTITY";
    case FieldType::Binary: return "BYTEA";
    default: return "INTEGER DEFAULT 0";
  }
}

}  // namespace nomina
