// The common-catalogs library.
#pragma once

#include "siblings/kd80/library.h"

namespace nomina::QVCOMUN {

inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// Chooses a row of ASIG.
void BRWASIG();

}  // namespace nomina::QVCOMUN

namespace nomina::COMUN {

// Chooses a union relation, a row of RSI.
void BRWRSI();

}  // namespace nomina::COMUN
