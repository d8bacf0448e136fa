// The screens of the common reference tables.
#pragma once

namespace nomina::CO2 {

// Reasons for a salary change. The browse is also their look-up.
void BRWTMT();
void FRMTMT();

// Severance funds.
void BRWFNC();
void FRMFNC();

// The accounting calendar of the user's company.
void BRWCPC();
void FRMCPC();

// Currencies and their rates. The browse is also the look-up of a currency.
void BRWMND();
void FRMMND();
void FRMMNDC();  // A rate of the currency in the MND buffer.
void SLCMND();
void SLCA_MND();  // Chooses into the A_MND buffer, and leaves MND alone.

}  // namespace nomina::CO2
