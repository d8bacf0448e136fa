// The tables of the policies and report-variables library.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace PLT {
inline const Table Record{"PLT", "Políticas y Formatos"};
inline const Text CODIGO{Record, "CODIGO", 8};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Text TIPO{Record, "TIPO", 20};                // "Politica" or "Documento".
inline const Text ARCHIVO{Record, "ARCHIVO", 5, At{221}};  // The file that it works on.
inline const Key PLTLLAVE{Record, Unique, {CODIGO}};
inline const Key PLTLLAVE1{Record, Duplicates, {DESCRIPCION}};
}  // namespace PLT

}  // namespace nomina
