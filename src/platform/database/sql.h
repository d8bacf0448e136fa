// SQL as text: statements with their values, and just enough reading to check and translate what
// the screens and the self-service rules write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace nomina {

// A statement, or a part of one, with a value for each of its "?".
struct Sql {
  Sql() = default;
  Sql(std::string sql, Row values = {}) : text{std::move(sql)}, parameters{std::move(values)} {}
  Sql(const char* sql) : text{sql} {}

  Sql& operator+=(const Sql& more);
  // Joins a further condition with AND; either side may be empty.
  Sql& And(const Sql& condition);
  bool empty() const { return text.empty(); }

  std::string text;
  Row parameters;
  std::vector<std::string> other_databases;  // Those it names, for an engine that must open them.
};

inline Sql operator+(Sql left, const Sql& right) { return std::move(left += right); }

struct Token {
  enum class Kind { Word, Delimited, Literal, Symbol };

  // Whether it is this keyword, in any case, or this symbol.
  bool Is(std::string_view word) const;
  // What a word or a delimited name stands for: `[a]]b]` is `a]b`.
  std::string Name() const;

  Kind kind;
  std::string text;
  bool follows_blank = false;
};

// The tokens of one statement or condition, without its comments. Throws DataError when the text
// holds a second statement, a placeholder, an open literal or unbalanced parentheses: any of them
// would let it reach beyond the place it is put in.
std::vector<Token> Tokenize(std::string_view sql);
std::string Untokenize(const std::vector<Token>& tokens);

// Whether SQL Server keeps the word for itself.
bool IsReservedWord(std::string_view word);

// 'text', with its quotes doubled.
std::string QuoteLiteral(std::string_view text);
// The name as it stands where that is safe, otherwise [delimited].
std::string QuoteName(std::string_view name);

}  // namespace nomina
