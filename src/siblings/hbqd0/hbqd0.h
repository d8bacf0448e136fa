// The organisational-structure library.
#pragma once

#include "siblings/kd80/library.h"

namespace nomina::HBQD0 {

inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// Chooses a third party into the PRO buffer.
void BRWPRO();

// Choose a code of the level named in `GLO::INDICE`: among those common to all companies, and among
// those of the user's company.
void BRWDTS();
void BRWDTX();

}  // namespace nomina::HBQD0
