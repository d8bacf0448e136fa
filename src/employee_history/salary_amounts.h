#pragma once

namespace nomina {

struct SalaryAmounts {
  double hourly = 0;  // The stored salary over the hours of its period.
  // These two with the salary's own factor and that of the employee's working day.
  double per_period = 0;
  double monthly = 0;
};

// Both work on the salary in the HSL buffer, and read its payroll type into TNM. Where that is
// missing or has no hours, every amount is 0.
double HourlySalary();
// The salary's employee must be in the EMP buffer.
SalaryAmounts ComputeSalaryAmounts();

}  // namespace nomina
