// A query by example: conditions on a list's columns, all of which a row must meet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/view.h"
#include "platform/values/picture.h"

namespace nomina {

struct QueryField {
  std::string title;
  Field field;
  Picture picture;
};

struct QueryOperator {
  bool for_text_only() const { return code == "*" || code == "^"; }

  std::string_view code;  // As it is saved; that of a comparison is also its SQL.
  const char* title;
};

inline constexpr std::array<QueryOperator, 8> kQueryOperators{{
    {"*", "contiene"},
    {"^", "empieza por"},
    {"=", "es igual a"},
    {"<>", "es distinto de"},
    {">", "es mayor que"},
    {">=", "es mayor o igual que"},
    {"<", "es menor que"},
    {"<=", "es menor o igual que"},
}};

struct QueryCondition {
  // In Spanish, why the typed value can't be looked for; empty when it can.
  std::string Refusal() const;

  const QueryField* column;
  const QueryOperator* how;
  std::string typed;
};

using QueryConditions = std::vector<QueryCondition>;

// With every value bound.
Sql ToSql(const QueryConditions& conditions, const View& view);

// As one line of a settings file.
std::string Saved(const QueryConditions& conditions);
// Nothing when the line is damaged or names a field that is not among these: a query that lacked
// one of its conditions would find other rows.
std::optional<QueryConditions> Loaded(const std::string& line,
                                      const std::vector<QueryField>& fields);

}  // namespace nomina
