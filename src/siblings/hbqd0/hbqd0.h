// The organisational-structure library.
#pragma once

#include "siblings/kd80/library.h"

namespace nomina::HBQD0 {

inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// Chooses a third party into the PRO buffer.
void BRWPRO();

}  // namespace nomina::HBQD0
