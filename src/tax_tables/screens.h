// The screens of the tax and seniority tables.
#pragma once

namespace nomina::CO2 {

// Tax classes and their brackets. The browse is also the look-up of a class.
void BRWIMP();
void FRMCTI();
void FRMTIM();  // A new bracket takes its class from the caller, in `TIM::CLASE_TIMP`.

// Seniority classes and their brackets.
void BRWTAG();
void FRMCTA();
void FRMTAG();  // Likewise in `TAG::CLASE_ANTG`, with that class's row in the CTA buffer.

}  // namespace nomina::CO2

namespace nomina::QVCO2 {

// Copies the tax table whose class is in the CTI buffer.
void WNDUPCTI();

}  // namespace nomina::QVCO2
