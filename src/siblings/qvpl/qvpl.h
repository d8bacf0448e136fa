// The policies and report-variables library.
#pragma once

#include "siblings/kd80/library.h"

namespace nomina::QVPL {

inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

}  // namespace nomina::QVPL

namespace nomina::VQRM {

// Chooses a row of PLT among those of the kind in `GLO::TIPOPLT`; a blank one offers every kind.
void BRWPLT();

}  // namespace nomina::VQRM
