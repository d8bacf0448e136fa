// The data library: the dictionary of the tables that the module uses, and the shared globals.
#pragma once

#include <vector>

#include "platform/database/table.h"
#include "siblings/kd80/library.h"

namespace nomina::KD80 {

// Reports the failures of the tables where no screen is there to do so.
inline Library library;
inline void INIT(ErrorClass* errors, INIClass* /*settings*/) { library.Start(errors); }
inline void KILL() { library.Stop(); }

// Every table that the database holds.
std::vector<const Table*> Dictionary();

}  // namespace nomina::KD80
