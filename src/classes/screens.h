// The screens of absence, incapacity, garnishment and loan classes.
#pragma once

namespace nomina::CO2 {

void BRWAPT();
void FRMAPT();

void BRWEMB();
void FRMEMB();

void BRWNGP();
void FRMNGP();

// Where incapacity types belong to union relations, lists those of the employee in `INE::EMPLEADO`;
// all of them when it names nobody.
void BRWINC();
// Expects of its caller what `ReadCompanyParameters` does.
void FRMINC();

void BRWCMP();
// Offers the kind of policy that stands in `GLO::TIPOPLT`.
void FRMCMP();

}  // namespace nomina::CO2

namespace nomina {

// Leaves the company's parameters in the TAO buffer, which is blank when there are none.
void ReadCompanyParameters();

}  // namespace nomina
