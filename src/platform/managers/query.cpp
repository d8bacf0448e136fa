/*
 * Turns typed conditions into SQL for a view, and into and out of the one tab-separated line that
 * keeps a query. The column's picture reads the typed text both for Refusal and for the value that
 * is bound, so a condition is to pass Refusal before it reaches ToSql. Loaded conditions point
 * into the caller's fields and hold no longer than those do.
 */
#include "platform/managers/query.h"

#include <algorithm>

#include "platform/values/text.h"

namespace nomina {
namespace {

Sql ToSql(const QueryCondition& condition, const View& view) {
  const Field& field = condition.column->field;
  const std::string_view code = condition.how->code;
  const Value value = condition.column->picture.Read(condition.typed).value;
  if (condition.how->for_text_only()) return view.Contains(field, value.text(), code == "^");

  Sql sql = view.Compare(field, code, value);
  // A missing date sorts first, but it is not earlier than any other.
  if (field.type() == FieldType::Date && (code == "<" || code == "<=")) {
    // So "<" on a date asks for two things: a day before the typed one, and a day at all.
    sql.And(view.Compare(field, "<>", {}));
  }
  return sql;
}

}  // namespace

std::string QueryCondition::Refusal() const {
  if (how->for_text_only() && column->field.type() != FieldType::Text) {
    return std::string{"«"} + how->title + "» solo se aplica a las columnas de texto.";
  }
  return column->picture.Read(typed).refusal;
}

Sql ToSql(const QueryConditions& conditions, const View& view) {
  Sql sql;
  for (const QueryCondition& condition : conditions) sql.And(ToSql(condition, view));
  return sql;
}

std::string Saved(const QueryConditions& conditions) {
  std::vector<std::string> parts;
  for (const auto& [column, how, typed] : conditions) {
    // A tab in the typed text would give the line a fourth part for this condition, and shift
    // those after it.
    parts.insert(
        parts.end(), {column->field.name(), std::string{how->code}, Replace(typed, "\t", " ")});
  }
  return Join(parts, "\t");
}

std::optional<QueryConditions> Loaded(const std::string& line,
                                      const std::vector<QueryField>& fields) {
  const std::vector<std::string> parts = Split(line, '\t');
  // Each condition takes three parts, so a line of seven is damaged.
  if (parts.size() % 3 != 0) return std::nullopt;
  QueryConditions conditions;
  for (std::size_t i = 0; i < parts.size(); i += 3) {
    const auto column = std::ranges::find_if(
        fields, [&](const QueryField& each) { return each.field.name() == parts[i]; });
    const auto how = std::ranges::find(kQueryOperators, parts[i + 1], &QueryOperator::code);
    if (column == fields.end() || how == kQueryOperators.end()) return std::nullopt;
    conditions.push_back({&*column, &*how, parts[i + 2]});
  }
  return conditions;
}

}  // namespace nomina
