#include "employee_history/last_salary_link.h"

#include <optional>

#include "frame/audit_trail.h"
#include "platform/database/file_manager.h"
#include "platform/managers/messages.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// The stored trail of employees has images of this size. They end before EMP::CNSHSL.
constexpr std::size_t kAuditImageSize = 750;

struct ScanFailure {
  DataError error;
};

struct LastSalary {
  Date date;
  std::int32_t number = 0;
};

// Among rows of the same date, the one read last. Servers differ in where they sort a row without a
// date, so the order alone is not trusted.
LastSalary ScanHistory(const std::string& employee) {
  const std::string statement =
      " SELECT * FROM HSL  WHERE  HSL.EMPLEADO = " + FNSQLFMT(employee) + " ORDER BY HSL.F_AUMENTO";
  try {
    LastSalary last;
    for (ResultRows rows = Access(HSL::Record).Send(statement); rows.Next();) {
      if (HSL::F_AUMENTO() >= last.date) last = {HSL::F_AUMENTO, HSL::CNSHSL};
    }
    return last;
  } catch (const DataError& error) {
    throw ScanFailure{error};
  }
}

// Answers the trail of the change, yet to be written; nothing when there is no salary to link to.
// The employee is locked from before the scan, so that of two desks the later one sees both raises.
std::optional<AuditTrail> StoreLastSalaryLink(const std::string& employee) {
  Transaction transaction;
  if (!Find(EMP::EMPLLAVE, {employee}) || !Access(EMP::Record).RefetchLocked()) return std::nullopt;
  const LastSalary last = ScanHistory(employee);
  if (last.date.blank() || last.number <= 0) return std::nullopt;

  const AuditTrail trail{EMP::Record, ChangeRecord};
  EMP::F_ULT_SALARIO = last.date;
  EMP::CNSHSL = last.number;
  Access(EMP::Record).Update();
  transaction.Commit();
  return trail;
}

// When this fails the buffer still holds what was written.
bool RereadEmployee() {
  try {
    return Access(EMP::Record).Refetch();
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace

void RefreshLastSalaryLink(const std::string& employee) {
  try {
    const std::optional trail = StoreLastSalaryLink(employee);
    if (!trail) {
      return Message("Empleado sin sueldo", " - Revise historia salarial", Icon::Information);
    }
    const bool reread = RereadEmployee();
    trail->Write("emp", GLO::USUARIO, kAuditImageSize);
    if (!reread) {
      Message("Empleado sin Salario definido", "------Revise Historia", Icon::Information);
    }
  } catch (const ScanFailure& failure) {
    Stop(std::to_string(failure.error.code()) + " HSL " + failure.error.server_text());
  } catch (const DataError& error) {
    Message("ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP " + error.text() + " - " +
                std::to_string(error.code()) + " - " + EMP::Record.name(),
            "Revise", Icon::Information);
  }
}

}  // namespace nomina
