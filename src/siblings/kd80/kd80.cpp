#include "siblings/kd80/kd80.h"

// A table joins the dictionary by being declared in one of these.
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/groupings.h"
#include "siblings/kd80/policies.h"
#include "siblings/kd80/security.h"
#include "siblings/kd80/services.h"
#include "siblings/kd80/tax_tables.h"
#include "siblings/kd80/third_parties.h"

namespace nomina::KD80 {

std::vector<const Table*> Dictionary() { return Table::All(); }

}  // namespace nomina::KD80
