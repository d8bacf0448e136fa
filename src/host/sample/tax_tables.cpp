#include "siblings/kd80/tax_tables.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddTaxTables() {}

}  // namespace nomina::sample
