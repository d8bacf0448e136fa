// Tax and seniority tables: classes and their brackets.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace CTI {
inline const Table Record{"CTI", "Clases de Tablas de Impuesto"};
inline const Text CLASE_TIMP{Record, "CLASE_TIMP", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 20};
// What this class calls its brackets' four values and four texts.
inline const Text DESC01{Record, "DESC01", 15};
inline const Text DESC02{Record, "DESC02", 15};
inline const Text DESC03{Record, "DESC03", 15};
inline const Text DESC04{Record, "DESC04", 15};
inline const Text DES_C_C01{Record, "DES_C_C01", 30};
inline const Text DES_C_C02{Record, "DES_C_C02", 30};
inline const Text DES_C_C03{Record, "DES_C_C03", 30};
inline const Text DES_C_C04{Record, "DES_C_C04", 30};
inline const Key CTILLAVE{Record, Unique, {CLASE_TIMP}};
}  // namespace CTI

}  // namespace nomina
