// The outside entities that the organisational-structure library keeps.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace PRO {
inline const Table Record{"PRO", "Terceros"};
inline const Text CODIGO{Record, "CODIGO", 20, At{4}};
inline const Text NOMBRE{Record, "NOMBRE", 60};
inline const Key PROLLAVE{Record, Unique, {CODIGO}};
inline const Key PROLLAVE1{Record, Duplicates, {NOMBRE}};
}  // namespace PRO

}  // namespace nomina
