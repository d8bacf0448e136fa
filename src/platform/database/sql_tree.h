// The part of SQL Server's language that the screens and the self-service rules write, read into a
// tree. What the reader doesn't know it refuses, rather than pass on what it can't tell the meaning
// of: an engine that read it its own way could admit rows that the server hides.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/sql.h"

namespace nomina {

// What an expression is, as far as comparing it goes. A text literal may yet be a date, as the
// server reads one that meets a date.
enum class SqlType { Unknown, Text, Literal, Number, Date, Binary, Test, Null };

struct SqlSelect;

struct SqlExpression {
  enum class Kind {
    Literal,  // `text` is the quoted token
    Number,   // `text` as written
    Null,
    Column,      // `names`: the table's, perhaps, and the column's
    Star,        // COUNT(*)'s
    Call,        // `text`: the function, in upper case; `distinct` for COUNT(DISTINCT …)
    Cast,        // `text`: the type, in upper case; `sizes` its parameters
    Case,        // `has_subject`, then WHEN and THEN pairs, then `has_else`'s value
    Sign,        // `text`: "-" or "+"
    Arithmetic,  // `operators` between the operands
    Comparison,  // `text`: the operator
    And,
    Or,
    Not,
    IsNull,      // `negated` for IS NOT NULL
    IsDistinct,  // IS [NOT] DISTINCT FROM
    Between,
    Like,      // the value, the pattern and perhaps the escape
    InList,    // the value and the items
    InSelect,  // the value, and `select`
    Exists,
    Subquery,
  };

  Kind kind;
  std::string text;
  std::vector<std::string> names;
  std::vector<SqlExpression> operands;
  std::vector<std::string> operators;
  std::vector<std::string> sizes;
  std::shared_ptr<SqlSelect> select;
  bool negated = false;
  bool distinct = false;
  bool has_subject = false;
  bool has_else = false;
  // Worked out by whoever prints the tree.
  SqlType type = SqlType::Unknown;
};

struct SqlItem {
  std::optional<SqlExpression> value;  // None for a star
  std::string star_of;                 // The table of `T.*`; blank for `*`
  std::string alias;
};

struct SqlSource {
  std::string join;      // Blank for the first; "," or the words of the join
  std::string database;  // Of DATABASE..TABLE
  std::string table;     // As written
  std::shared_ptr<SqlSelect> derived;
  std::string alias;
  std::optional<SqlExpression> on;
};

struct SqlSelectCore {
  bool distinct = false;
  std::optional<SqlExpression> top;
  std::vector<SqlItem> items;
  std::vector<SqlSource> from;
  std::optional<SqlExpression> where;
  std::vector<SqlExpression> group_by;
  std::optional<SqlExpression> having;
};

struct SqlOrder {
  SqlExpression value;
  bool descending = false;
};

struct SqlSelect {
  std::vector<SqlSelectCore> cores;
  std::vector<std::string> set_operators;  // Between the cores: "UNION", "UNION ALL", …
  std::vector<SqlOrder> order_by;
};

struct SqlStatement {
  enum class Kind { Select, Insert, Update, Delete };
  Kind kind = Kind::Select;
  std::shared_ptr<SqlSelect> select;               // A SELECT's, or what an INSERT takes
  SqlSource table;                                 // What an INSERT, UPDATE or DELETE writes
  std::vector<std::string> columns;                // An INSERT's, or the assigned ones of an UPDATE
  std::vector<std::vector<SqlExpression>> values;  // An INSERT's rows, or an UPDATE's one
  std::optional<SqlExpression> where;
};

// A statement, or a condition: DataError Rejected where it holds anything else, or nests deeper
// than `kDeepestNesting`.
SqlStatement ParseStatement(const std::vector<Token>& tokens);
SqlExpression ParseCondition(const std::vector<Token>& tokens);

// SQL Server nests queries 32 deep at most. No condition or statement of ours needs more, of
// parentheses or of anything else, and a reader that recursed deeper could run out of stack.
inline constexpr int kDeepestNesting = 32;

// A condition that a user wrote, as it is to be joined into a statement; DataError Rejected where
// it could leave its place: a second statement, a set operator, an ORDER BY or a GROUP BY, or
// deeper nesting than any reader is to follow.
std::string WrittenCondition(std::string_view condition);

}  // namespace nomina
