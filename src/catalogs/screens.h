// The screens of the common reference tables.
#pragma once

namespace nomina::CO2 {

// Reasons for a salary change. The browse is also their look-up.
void BRWTMT();
void FRMTMT();

}  // namespace nomina::CO2
