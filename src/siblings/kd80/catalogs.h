// The common reference tables.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace TMT {
inline const Table Record{"TMT", "Motivos de Cambio"};
inline const Text COD_MOTIVO{Record, "COD_MOTIVO", 2};
inline const Text MOTIVO{Record, "MOTIVO", 120};
inline const Key TMTLLAVE{Record, Unique, {COD_MOTIVO}};
}  // namespace TMT

namespace MND {
inline const Table Record{"MND", "Monedas"};
inline const Text MONEDA{Record, "MONEDA", 3};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 20};
inline const Text INDECONOMICO{Record, "INDECONOMICO", 1};  // "1" for an economic indicator.
inline const Key MNDLLAVE{Record, Unique, {MONEDA}};
inline const Key MNDLLAVE1{Record, Duplicates, {DESCRIPCION}};
}  // namespace MND

namespace A_MND {
inline const Table Record{"A_MND", AliasOf{MND::Record}};
inline const Text MONEDA{Record, MND::MONEDA};
inline const Text DESCRIPCION{Record, MND::DESCRIPCION};
inline const Key MNDLLAVE{Record, MND::MNDLLAVE};
}  // namespace A_MND

namespace MNDC {
inline const Table Record{"MNDC", "Tasas de Cambio"};
inline const DateField FECHA{Record, "FECHA"};
inline const Text ORIGEN{Record, "ORIGEN", 3};
inline const Real TASA{Record, "TASA"};
inline const Text DESTINO{Record, "DESTINO", 3};
inline const Real TASAPROY{Record, "TASAPROY"};
inline const Key MNDCLLAVE1{Record, Unique, {ORIGEN, FECHA, DESTINO}};
inline const Relation Origin{Record, {ORIGEN}, MND::MNDLLAVE};
inline const Relation Destination{Record, {DESTINO}, MND::MNDLLAVE};
}  // namespace MNDC

}  // namespace nomina
