// The screens of teachers' history, salary history and templates.
#pragma once

namespace nomina::CO2 {

// The salaries of all employees. The browse keeps each employee's link to the latest.
void BRWHSL();
void FRMHSL();

}  // namespace nomina::CO2

// These work on the employee in the EMP buffer. Each browse is also a look-up.
namespace nomina::QVCO2 {

// A teacher's periods, and the subjects of each.
void BRWEMPH();
void FRMEMPH();
void FRMEMPM();

// Benefit templates and their components.
void BRWEMPB();
void FRMEMPB();
void FRMEMPC();

// The same templates, with their components read as indicators.
void BRWEMPB_I();
void FRMEMPB_I();
void FRMEMPC_I();

}  // namespace nomina::QVCO2
