// The common reference tables.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace TMT {
inline const Table Record{"TMT", "Motivos de Cambio"};
inline const Text COD_MOTIVO{Record, "COD_MOTIVO", 2};
inline const Text MOTIVO{Record, "MOTIVO", 120};
// Fields come before the key that names them, and the table before both: each is built from the
// ones above it, so the order of declaration is also the order of initialisation.
inline const Key TMTLLAVE{Record, Unique, {COD_MOTIVO}};
}  // namespace TMT

namespace FNC {
inline const Table Record{"FNC", "Fondos de Cesantías"};
inline const Text FONDO{Record, "FONDO", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Text FMTO_IMPR{Record, "FMTO_IMPR", 5};   // The format of its file.
// Tied to PRO by its value alone; no Relation is declared for it here.
inline const Text IDTERCERO{Record, "IDTERCERO", 20};  // Who runs it: a code of PRO.
inline const Key FNCLLAVE{Record, Unique, {FONDO}};
}  // namespace FNC

namespace CPC {
inline const Table Record{"CPC", "Calendario Contable", 223};
inline const Text COMPANIA{Record, "COMPANIA", 20};
inline const Text ANO{Record, "ANO", 4};
inline const Text MES{Record, "MES", 2};
inline const Text NOMPERIODO{Record, "NOMPERIODO", 15};
inline const DateField FECHAINI{Record, "FECHAINI"};
inline const DateField FECHAFIN{Record, "FECHAFIN"};
inline const Long N_SEMANAS{Record, "N_SEMANAS", At{92}};  // Weeks in the month.
inline const Real D_P{Record, "D_P"};                      // Production days.
inline const Real D_N{Record, "D_N"};                      // Normal days.
inline const Long N_SEM{Record, "N_SEM"};                  // Which week of the month.
// One row for each company and month. Year and month are text, so they sort by character: "10"
// comes before "2", but after "02".
inline const Key CPCLLAVE{Record, Unique, {COMPANIA, ANO, MES}};
}  // namespace CPC

namespace MND {
inline const Table Record{"MND", "Monedas"};
inline const Text MONEDA{Record, "MONEDA", 3};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 20};
inline const Text INDECONOMICO{Record, "INDECONOMICO", 1};  // "1" for an economic indicator.
inline const Key MNDLLAVE{Record, Unique, {MONEDA}};
// Two currencies may share a description, so this key serves for order and not to identify one.
inline const Key MNDLLAVE1{Record, Duplicates, {DESCRIPCION}};
}  // namespace MND

namespace A_MND {
// A second name for MND, for holding two currencies side by side. Its fields and key are declared
// from those of MND, with no lengths of their own to keep in step. INDECONOMICO and the key by
// description are not carried over.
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
// One rate for each origin, day and destination. With the date in the middle, the rates of one
// origin run day by day, and those of a single pair are not next to each other.
inline const Key MNDCLLAVE1{Record, Unique, {ORIGEN, FECHA, DESTINO}};
// Both relations lead to the same key of MND, and differ just in the field that supplies the code.
inline const Relation Origin{Record, {ORIGEN}, MND::MNDLLAVE};
inline const Relation Destination{Record, {DESTINO}, MND::MNDLLAVE};
}  // namespace MNDC

}  // namespace nomina
