#pragma once

#include <string>

namespace nomina {

// Points the employee's row at the salary with the latest raise date, and audits the change.
// Whatever prevents that is reported, and leaves the row as it was. It uses the EMP and HSL
// buffers.
void RefreshLastSalaryLink(const std::string& employee);

}  // namespace nomina
