// What the host asks for on behalf of the employee look-ups.
#pragma once

namespace nomina {

// Into `GLO::TIPO_NOM` and `GLO::CLASE_NOM`; false when the user cancels.
bool AskForPayroll();
// A look-up of the agreements, into the CNV buffer.
void SelectAgreement();

}  // namespace nomina
