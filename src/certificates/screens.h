// The screens of certificate and report definitions.
#pragma once

namespace nomina::CO2 {

// The definitions, each with its rows.
void BRWLGJ();
void FRMLGJ();
// A row of the definition in the LGJ buffer.
void FRMCRG();

// Look-ups of a definition: the columnar reports over the table in `GLO::PLTPRIMARIO`, or over any
// when that is blank; the certificates; the columnar reports with their report files; and all.
void SLCLGJCOL();
void SLCLGJRET();
void SLCLGJRPT();
void SLGJGJGEN();

}  // namespace nomina::CO2

namespace nomina::QVCO2 {

// Copies the definition in the LGJ buffer, with its rows, for a new tax year.
void DUPCERINGRET();

}  // namespace nomina::QVCO2
