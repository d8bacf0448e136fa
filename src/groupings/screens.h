// The screens of employee groupings and associations.
#pragma once

namespace nomina::CO2 {

// Groupings of employees and their values; the look-up has the same lists and changes nothing.
void BRWAGR();
void SLCAGR();
void FRMAGR();
void FRMAGD();
// The same, with the employees of each value.
void BRWAGR_EMP();
void FRMOGR();

// Associations and their payroll concepts.
void BRWASO();
void FRMASO();
void FRMASC();
// The same, with the employees of each concept.
void BRWASO_EMP();
void FRMASE();

}  // namespace nomina::CO2
