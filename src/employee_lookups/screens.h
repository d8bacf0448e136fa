// The employee look-ups. Each leaves the chosen row in its table's buffer.
#pragma once

#include <string>

#include "platform/managers/items.h"

namespace nomina {

// For an entry that holds the code of an employee: one that CO2::SLCEMP would list.
LookupRule EmployeeCodeLookup(std::string button = "?CallLookup");

}  // namespace nomina

namespace nomina::CO2 {

// Every employee, or those of the classification in `GLO::CLASIFICAEMP` and `GLO::DESDEEMP`, which
// it leaves blank.
void SLCEMP();
// The same in the A_EMP buffer, leaving EMP alone.
void SLCA_EMP();
// By identity document first.
void SLCEMPI();
// Those of the payroll in `GLO::TIPO_NOM` and `GLO::CLASE_NOM`,
void SLCEMPN();
// and the same by surname alone.
void SLCEMP_NOM();
// The EMPV rows of the agreement in the CNV buffer.
void SLCEMPV();

}  // namespace nomina::CO2
