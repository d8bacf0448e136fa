#include "frame/self_service.h"

#include <optional>

#include "platform/database/sql_tree.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// The service's answer; the condition is in `GLO::FILTRO_SELF`.
std::uint8_t AskForCondition(const std::string& table_code) {
  KRW::SELFSV = table_code;
  return O_VERSELFSV(0, 9);
}

// The condition without its comments, semicolon and blanks at the end, which inside parentheses
// could swallow the closing one; nothing when it can't stand alone in its place.
std::optional<std::string> Standalone(const std::string& condition) {
  try {
    return WrittenCondition(condition);
  } catch (const DataError& error) {
    if (error.kind() != DataError::Kind::Rejected) throw;
    return std::nullopt;
  }
}

// Whether the view holds a row under the conditions. One that the database refuses, when it is
// checked or on a row that the read meets, admits none, as it leaves a list empty.
bool HoldsARow(View& view, const std::vector<std::string>& conditions) {
  for (const std::string& condition : conditions) view.AddCondition(condition);
  return !view.Read(Direction::Forward, {}, 1).rows.empty();
}

}  // namespace

void ApplySelfServiceFilter(BrowseClass& list, const std::string& table_code) {
  AskForCondition(table_code);
  list.Restrict(GLO::FILTRO_SELF);
}

std::string SelfServiceCondition(const std::string& table_code) {
  const SavedBuffer rules{SSV::Record};
  struct Restore {
    ~Restore() {
      KRW::SELFSV = table;
      GLO::FILTRO_SELF = condition;
    }
    std::string table;
    std::string condition;
  } const left{KRW::SELFSV, GLO::FILTRO_SELF};
  AskForCondition(table_code);
  return GLO::FILTRO_SELF;
}

bool MeetsConditions(const Table& table, const std::vector<std::string>& conditions) {
  View row{table};
  std::vector<Limit> key;
  for (const Field& field : table.identifying_key().fields()) key.push_back({field, field.Get()});
  row.SetRange(std::move(key));
  return HoldsARow(row, conditions);
}

void ApplyEmployeeSelfServiceFilter(BrowseClass& list, const std::string& table_code) {
  if (AskForCondition(table_code) != 0 || Trim(GLO::FILTRO_SELF).empty()) return;
  // Whole, in parentheses: a malformed condition could otherwise close the sub-select and widen it.
  // One that can't stand alone is left bare, and the list refuses it.
  if (const std::optional condition = Standalone(GLO::FILTRO_SELF)) {
    GLO::FILTRO_SELF = " EMPLEADO IN(SELECT EMP.EMPLEADO FROM EMP  WHERE (" + *condition + "))";
  }
  list.Restrict(GLO::FILTRO_SELF);
}

std::function<bool(WindowManager&)> WithinSelfService(
    const Field& employee, std::string table_code) {
  return [employee, table_code = std::move(table_code)](WindowManager&) {
    const std::string condition = SelfServiceCondition(table_code);
    if (Trim(condition).empty() || employee.blank()) return true;
    View visible{EMP::Record};
    visible.SetRange({{EMP::EMPLEADO, employee}});
    if (HoldsARow(visible, {condition})) return true;
    Message("Usted no tiene acceso a los datos de ese empleado.", "Empleado", Icon::Exclamation);
    return false;
  };
}

}  // namespace nomina
