// The screens of the tax and seniority tables.
#pragma once

namespace nomina::CO2 {

// Tax classes and their brackets. The browse is also the look-up of a class.
void BRWIMP();
void FRMCTI();
void FRMTIM();  // A new bracket takes its class from the caller, in `TIM::CLASE_TIMP`.

}  // namespace nomina::CO2
