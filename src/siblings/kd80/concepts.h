// Payroll concepts and their groupings.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace CPT {  // Maintained elsewhere in the application.
inline const Table Record{"CPT", "Conceptos"};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Text TIPO{Record, "TIPO", 1};
inline const Long PRIORIDAD{Record, "PRIORIDAD"};
inline const Text POL_PERIOD{Record, "POL_PERIOD", 5};
inline const Text POL_DEF{Record, "POL_DEF", 5};
inline const Text POL_CONSOL{Record, "POL_CONSOL", 5};
inline const Text POL_RESTRIC{Record, "POL_RESTRIC", 5};
inline const Text POL_FNOM{Record, "POL_FNOM", 5};
inline const Text POL_PPTO{Record, "POL_PPTO", 5};
inline const Real FACTOR{Record, "FACTOR"};
inline const Text MOD_PREST{Record, "MOD_PREST", 1};
inline const Text MOD_AHORRO{Record, "MOD_AHORRO", 1};
inline const Text ACUMULA{Record, "ACUMULA", 1};
inline const Key CPTLLAVE{Record, Unique, {CONCEPTO}};
inline const Key CPTLLAVE1{Record, Duplicates, {TIPO, PRIORIDAD}};
inline const Key CPTLLAVE2{Record, Duplicates, {POL_PERIOD}};
inline const Key CPTLLAVE3{Record, Duplicates, {DESCRIPCION}};
}  // namespace CPT

namespace A_CPT {
inline const Table Record{"A_CPT", AliasOf{CPT::Record}};
inline const Text DESCRIPCION{Record, CPT::DESCRIPCION};
inline const Key CPTLLAVE{Record, CPT::CPTLLAVE};
}  // namespace A_CPT

// The variables of each concept's policy, maintained elsewhere. They are read by position.
namespace CVR {
inline const Table Record{"CVR", "Variables de los Conceptos"};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text RELACION{Record, "RELACION", 2};
inline const Text ARGUMENTO{Record, "ARGUMENTO", 20};
inline const Text VARIABLE_{Record, "VARIABLE_", 20};
inline const Text TIPO{Record, "TIPO", 12};
inline const Text DATO{Record, "DATO", 20};  // A day number where the type is "FECHA".
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Key CVRLLAVE{Record, Unique, {CONCEPTO, RELACION, ARGUMENTO, VARIABLE_}};
}  // namespace CVR

namespace CEQ {
inline const Table Record{"CEQ", "Conceptos Equivalentes"};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text CPTO_EQ{Record, "CPTO_EQ", 4};
inline const Key CEQLLAVE{Record, Unique, {CONCEPTO}};
}  // namespace CEQ

// The grouping copy inserts into these two by position: their columns are exactly these.
namespace AGC {
inline const Table Record{"AGC", "Agrupaciones de Conceptos"};
inline const Text AGRUPACION{Record, "AGRUPACION", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Key AGCLLAVE{Record, Unique, {AGRUPACION}};
}  // namespace AGC

namespace CAD {
inline const Table Record{"CAD", "Conceptos por Agrupación", 132};
inline const Text AGRUPACION{Record, "AGRUPACION", 4};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};  // The grouping's, when last saved.
inline const Text SIGNO{Record, "SIGNO", 1};
inline const Real PORCENT{Record, "PORCENT"};
inline const Text CAMPO1{Record, "CAMPO1", 20};
inline const Text CAMPO2{Record, "CAMPO2", 20};
inline const DateField FECHA_ACT{Record, "FECHA_ACT"};
inline const Text USUARIO_ACT{Record, "USUARIO_ACT", 34};
inline const Key CADLLAVE{Record, Unique, {AGRUPACION, CONCEPTO}};
inline const Relation Grouping{Record, {AGRUPACION}, AGC::AGCLLAVE};
}  // namespace CAD

}  // namespace nomina
