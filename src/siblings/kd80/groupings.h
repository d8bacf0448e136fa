// Employee groupings and associations.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace AGR {
inline const Table Record{"AGR", "Agrupaciones"};
inline const Text AGRUPACION{Record, "AGRUPACION", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Text Tipo{Record, "Tipo", 1};  // "E" for a grouping of employees.
// The code alone identifies a grouping, and this is the key that the rows of AGD point at.
inline const Key AGRLLAVE{Record, Unique, {AGRUPACION}};
}  // namespace AGR

namespace AGD {
inline const Table Record{"AGD", "Datos de Agrupación"};
inline const Text AGRUPACION{Record, "AGRUPACION", 20};
inline const Text DATO{Record, "DATO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
// A value is unique only within its grouping: "G1"/"01" and "G2"/"01" can both exist, but
// "G1"/"01" cannot occur twice.
inline const Key AGDLLAVE{Record, Unique, {AGRUPACION, DATO}};
inline const Relation Grouping{Record, {AGRUPACION}, AGR::AGRLLAVE};
}  // namespace AGD

namespace OGR {
inline const Table Record{"OGR", "Empleados por Agrupación", 127};
inline const Text OFICIO{Record, "OFICIO", 20};  // The member: an employee, when TIPO is "E".
inline const Text AGRUPACION{Record, "AGRUPACION", 20};
inline const Text DATO{Record, "DATO", 20};
inline const Text TIPO{Record, "TIPO", 1, At{94}};
// TIPO is outside the key, so a member code occurs once per grouping value whatever its type. The
// same member may still appear under two values of one grouping.
inline const Key OGRLLAVE2{Record, Unique, {AGRUPACION, DATO, OFICIO}};
// The parent is the pair, so AGRUPACION and DATO keep the widths and order of AGDLLAVE.
inline const Relation GroupingValue{Record, {AGRUPACION, DATO}, AGD::AGDLLAVE};
}  // namespace OGR

namespace ASO {
inline const Table Record{"ASO", "Asociaciones"};
inline const Text ASOCIACION{Record, "ASOCIACION", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Key ASOLLAVE{Record, Unique, {ASOCIACION}};
}  // namespace ASO

namespace ASCP {
inline const Table Record{"ASCP", "Conceptos por Asociación"};
inline const Text ASOCIACION{Record, "ASOCIACION", 4};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
// One concept may belong to several associations, but is listed once in each.
inline const Key ASCPLLAVE{Record, Unique, {ASOCIACION, CONCEPTO}};
inline const Relation Association{Record, {ASOCIACION}, ASO::ASOLLAVE};
}  // namespace ASCP

namespace ASE {
inline const Table Record{"ASE", "Empleados por Asociación", 233};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text ASOCIACION{Record, "ASOCIACION", 4};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Real PORCENT{Record, "PORCENT"};
inline const Real VR_FIJO{Record, "VR_FIJO"};
inline const Short COND_PER{Record, "COND_PER"};  // The period conditioner, 0 to 10.
// The percentage, fixed value and conditioner are not in the key, so an employee has a single set
// of them for each concept of an association.
inline const Key ASELLAVE2{Record, Unique, {ASOCIACION, CONCEPTO, EMPLEADO}};
// The row hangs from the association's concept, and reaches ASO only through ASCP.
inline const Relation AssociationConcept{Record, {ASOCIACION, CONCEPTO}, ASCP::ASCPLLAVE};
}  // namespace ASE

}  // namespace nomina
