#include "employee_history/salary_amounts.h"

#include "platform/database/file_manager.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

double PeriodHours() { return TNM::FACTOR_PER1 * TNM::FACTOR_PER2; }

}  // namespace

double HourlySalary() {
  Find(TNM::TNMLLAVE, {HSL::TIPO_NOM});
  return PeriodHours() == 0 ? 0 : HSL::SALARIO / PeriodHours();
}

// The order of the operations decides the last cent, so the hours are not cancelled out.
SalaryAmounts ComputeSalaryAmounts() {
  const double hourly = HourlySalary();
  const double hours = PeriodHours();
  if (hours == 0) return {};
  const double salary_factor = O_FCTHSL(HSL::EMPLEADO, HSL::CNSEMD, HSL::TPSALARIO);
  const double per_period = (hours * (hourly * salary_factor)) * O_FACTOR(EMP::JORNADA);
  return {hourly, per_period, (per_period / hours) * TNM::FACTOR_MES};
}

}  // namespace nomina
