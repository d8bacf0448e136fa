#include "siblings/kd80/employee_history.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddEmployeeHistory(int /*employees*/) {}

}  // namespace nomina::sample
