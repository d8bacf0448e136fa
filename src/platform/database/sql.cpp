/*
 * Joins pieces of SQL with their parameters and cuts SQL text into tokens. Tokenize walks the text
 * once: it skips blanks and comments, takes the next token from FirstToken, and refuses with a
 * DataError whatever it can't accept. Token texts keep their quotes and brackets, so Untokenize
 * can write them back unchanged and Token::Name is needed to get at the bare name. QuoteLiteral
 * and QuoteName go the other way, from plain values to SQL.
 */
#include "platform/database/sql.h"

#include <algorithm>
#include <utility>

#include "platform/database/error.h"
#include "platform/values/text.h"

namespace nomina {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// To one engine or another, each of these begins a placeholder or a quotation of its own kind.
constexpr std::string_view kForbiddenSigns = "?`$@:#";

[[noreturn]] void Reject(std::string reason) {
  throw DataError{DataError::Kind::Rejected, std::move(reason)};
}

// SQL Server's, each between blanks.
constexpr std::string_view kReservedWords =
    " ADD ALL ALTER AND ANY AS ASC AUTHORIZATION BACKUP BEGIN BETWEEN BREAK BROWSE BULK BY "
    "CASCADE CASE CHECK CHECKPOINT CLOSE CLUSTERED COALESCE COLLATE COLUMN COMMIT COMPUTE "
    "CONSTRAINT CONTAINS CONTAINSTABLE CONTINUE CONVERT CREATE CROSS CURRENT CURRENT_DATE "
    "CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE DBCC DEALLOCATE DECLARE DEFAULT "
    "DELETE DENY DESC DISK DISTINCT DISTRIBUTED DOUBLE DROP DUMP ELSE END ERRLVL ESCAPE EXCEPT "
    "EXEC EXECUTE EXISTS EXIT EXTERNAL FETCH FILE FILLFACTOR FOR FOREIGN FREETEXT FREETEXTTABLE "
    "FROM FULL FUNCTION GOTO GRANT GROUP HAVING HOLDLOCK IDENTITY IDENTITY_INSERT IDENTITYCOL IF "
    "IN INDEX INNER INSERT INTERSECT INTO IS JOIN KEY KILL LEFT LIKE LINENO LOAD MERGE NATIONAL "
    "NOCHECK NONCLUSTERED NOT NULL NULLIF OF OFF OFFSETS ON OPEN OPENDATASOURCE OPENQUERY "
    "OPENROWSET OPENXML OPTION OR ORDER OUTER OVER PERCENT PIVOT PLAN PRECISION PRIMARY PRINT "
    "PROC PROCEDURE PUBLIC RAISERROR READ READTEXT RECONFIGURE REFERENCES REPLICATION RESTORE "
    "RESTRICT RETURN REVERT REVOKE RIGHT ROLLBACK ROWCOUNT ROWGUIDCOL RULE SAVE SCHEMA "
    "SECURITYAUDIT SELECT SEMANTICKEYPHRASETABLE SEMANTICSIMILARITYDETAILSTABLE "
    "SEMANTICSIMILARITYTABLE SESSION_USER SET SETUSER SHUTDOWN SOME STATISTICS SYSTEM_USER TABLE "
    "TABLESAMPLE TEXTSIZE THEN TO TOP TRAN TRANSACTION TRIGGER TRUNCATE TRY_CONVERT TSEQUAL "
    "UNION UNIQUE UNPIVOT UPDATE UPDATETEXT USE USER VALUES VARYING VIEW WAITFOR WHEN WHERE "
    "WHILE WITH WRITETEXT ";

// Bytes from 0x80 up count as word bytes, so that accented letters in UTF-8 don't split a name.
// The cast makes the test independent of whether char is signed.
bool IsWordByte(char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '_' || static_cast<signed char>(byte) < 0;
}

// The length of the quoted text at the start, in which a doubled `close` stands for one.
std::size_t QuotedLength(std::string_view sql, char close) {
  // In 'a''b' the quote at 2 is followed by another, so the search resumes at 4 and finds the last
  // one at 5: the length is 6.
  for (std::size_t at = sql.find(close, 1); at != std::string_view::npos;
       at = sql.find(close, at + 2)) {
    if (at + 1 == sql.size() || sql[at + 1] != close) return at + 1;
  }
  Reject("Falta cerrar un texto o un nombre.");
}

// Comments nest, as they do on the server.
std::size_t CommentLength(std::string_view sql) {
  int depth = 0;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const std::string_view pair = sql.substr(at, 2);
    if (pair != "/*" && pair != "*/") continue;
    depth += pair == "/*" ? 1 : -1;
    ++at;
    if (depth == 0) return at + 1;
  }
  Reject("Falta cerrar un comentario.");
}

// Returns 0 when a token starts here. A "--" comment ends before its line break, which the next
// call takes as a blank; the min turns "not found" into the rest of the text.
std::size_t SeparatorLength(std::string_view sql) {
  if (sql.starts_with("--")) return std::min(sql.find_first_of("\r\n"), sql.size());
  if (sql.starts_with("/*")) return CommentLength(sql);
  return std::min(sql.find_first_not_of(kBlanks), sql.size());
}

// The text must not be empty and must start at a token, as Tokenize sees to by removing separators
// first.
Token FirstToken(std::string_view sql) {
  const auto token = [&](Token::Kind kind, std::size_t length) {
    return Token{kind, std::string{sql.substr(0, length)}};
  };
  if (sql.front() == '\'') return token(Token::Kind::Literal, QuotedLength(sql, '\''));
  if (sql.front() == '"') return token(Token::Kind::Delimited, QuotedLength(sql, '"'));
  if (sql.front() == '[') return token(Token::Kind::Delimited, QuotedLength(sql, ']'));
  if (IsWordByte(sql.front())) {
    const auto length = std::ranges::find_if_not(sql, IsWordByte) - sql.begin();
    return token(Token::Kind::Word, static_cast<std::size_t>(length));
  }
  // Tried before single signs, so that "<=" is one symbol and ".." isn't two points.
  for (const std::string_view pair : {"..", "<>", "!=", "<=", ">=", "||"}) {
    if (sql.starts_with(pair)) return token(Token::Kind::Symbol, 2);
  }
  return token(Token::Kind::Symbol, 1);
}

}  // namespace

Sql& Sql::operator+=(const Sql& more) {
  text += more.text;
  // Values are appended in the order of the texts, which keeps the nth value with the nth "?".
  parameters.insert(parameters.end(), more.parameters.begin(), more.parameters.end());
  other_databases.insert(
      other_databases.end(), more.other_databases.begin(), more.other_databases.end());
  return *this;
}

Sql& Sql::And(const Sql& condition) {
  // No parentheses are added. AND binds tighter than OR, so a condition with OR at its top has to
  // bring its own.
  if (!empty() && !condition.empty()) text += " AND ";
  return *this += condition;
}

// A delimited name or a literal never matches: [FROM] is a name, not the keyword.
bool Token::Is(std::string_view word) const {
  return (kind == Kind::Word || kind == Kind::Symbol) && SameText(text, word);
}

std::string Token::Name() const {
  if (kind != Kind::Delimited) return text;
  // The last byte tells which closing sign was doubled inside, a bracket or a quote.
  const std::string close(1, text.back());
  return Replace(text.substr(1, text.size() - 2), close + close, close);
}

std::vector<Token> Tokenize(std::string_view sql) {
  if (sql.find('\0') != std::string_view::npos) Reject("El texto tiene un carácter nulo.");
  std::vector<Token> tokens;
  int depth = 0;
  bool ended = false;
  bool follows_blank = false;
  while (!sql.empty()) {
    if (const std::size_t length = SeparatorLength(sql)) {
      sql.remove_prefix(length);
      follows_blank = true;
      continue;
    }
    // One final ";" is accepted and dropped; after it only blanks and comments may follow.
    if (ended) Reject("Solo se admite una instrucción.");
    if (sql.starts_with("N'") || sql.starts_with("n'")) sql.remove_prefix(1);  // All are Unicode.
    Token token = FirstToken(sql);
    sql.remove_prefix(token.text.size());
    token.follows_blank = std::exchange(follows_blank, false);
    // Testing the first byte is enough. These signs aren't word bytes, so outside quotes each is a
    // token of its own, while a quoted text begins with its quote and may contain them.
    if (kForbiddenSigns.find(token.text.front()) != std::string_view::npos) {
      Reject("No se admite el signo " + token.text + ".");
    }
    if (token.Is("(")) ++depth;
    // Checked at each step because ")(" would add up to zero at the end.
    if (token.Is(")") && --depth < 0) Reject("Sobra un paréntesis.");
    ended = token.Is(";");
    if (!ended) tokens.push_back(std::move(token));
  }
  if (depth != 0) Reject("Falta cerrar un paréntesis.");
  return tokens;
}

std::string Untokenize(const std::vector<Token>& tokens) {
  std::string sql;
  for (const Token& token : tokens) sql.append(token.follows_blank ? " " : "").append(token.text);
  return sql;
}

bool IsReservedWord(std::string_view word) {
  // The blanks on both sides make it match whole words: CUR isn't found inside CURRENT.
  return kReservedWords.find(" " + Upper(word) + " ") != std::string_view::npos;
}

std::string QuoteLiteral(std::string_view text) { return "'" + Replace(text, "'", "''") + "'"; }

std::string QuoteName(std::string_view name) {
  // Among word bytes in ASCII, those above '9' are the letters and "_", so a name that starts with
  // a digit is delimited. ORDER becomes [ORDER], and a]b becomes [a]]b].
  const bool plain = !name.empty() && IsAscii(name) && std::ranges::all_of(name, IsWordByte) &&
                     name.front() > '9' && !IsReservedWord(name);
  return plain ? std::string{name} : "[" + Replace(name, "]", "]]") + "]";
}

}  // namespace nomina
