// The tables of the payroll services, and the carrier of statements.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace WDUM {  // Carries statements whose result is no table's; it takes three columns.
inline const Table Record{"WDUM", "Instrucciones"};
inline const Text CAMPO1{Record, "CAMPO1", 60};
inline const Text CAMPO2{Record, "CAMPO2", 60};
inline const Text CAMPO3{Record, "CAMPO3", 60};
}  // namespace WDUM

namespace CIA {
inline const Table Record{"CIA", "Compañías"};
inline const Text COMPANIA{Record, "COMPANIA", 20};
inline const Text NOMBRE{Record, "NOMBRE", 60};
inline const Key CIALLAVE{Record, Unique, {COMPANIA}};
}  // namespace CIA

namespace VSV {
inline const Table Record{"VSV", "Variables del Sistema"};
inline const Text CODIGO{Record, "CODIGO", 80};
inline const Text VALOR{Record, "VALOR", 255};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 80};
inline const Key VSVLLAVE{Record, Unique, {CODIGO}};
}  // namespace VSV

namespace SSV {  // The rows of a table that a user may see.
inline const Table Record{"SSV", "Reglas de Autoservicio"};
inline const Text USUARIO{Record, "USUARIO", 34};
inline const Text TABLA{Record, "TABLA", 20};
inline const Text CONDICION{Record, "CONDICION", 4000};
inline const Key SSVLLAVE{Record, Unique, {USUARIO, TABLA}};
}  // namespace SSV

namespace CNS {
inline const Table Record{"CNS", "Consecutivos"};
inline const Text MODULO{Record, "MODULO", 8};
inline const Long NUMERO{Record, "NUMERO"};  // The last one given.
inline const Key CNSLLAVE{Record, Unique, {MODULO}};
}  // namespace CNS

namespace FJO {
inline const Table Record{"FJO", "Factores de Jornada"};
inline const Text JORNADA{Record, "JORNADA", 1};
inline const Real FACTOR{Record, "FACTOR"};
inline const Key FJOLLAVE{Record, Unique, {JORNADA}};
}  // namespace FJO

namespace FSA {
inline const Table Record{"FSA", "Factores de Salario"};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text CNSEMD{Record, "CNSEMD", 12};
inline const Text TPSALARIO{Record, "TPSALARIO", 1};
inline const Real FACTOR{Record, "FACTOR"};
inline const Key FSALLAVE{Record, Unique, {EMPLEADO, CNSEMD, TPSALARIO}};
}  // namespace FSA

namespace DTR {
inline const Table Record{"DTR", "Niveles Organizacionales"};
inline const Text INDICE{Record, "INDICE", 20};
inline const Text NOMBRE{Record, "NOMBRE", 40};
inline const Byte IND_CIA{Record, "IND_CIA"};  // Not 0 when each company has its own codes.
inline const Text PROMPT{Record, "PROMPT", 40, At{66}};
inline const Key DTRLLAVE{Record, Unique, {INDICE}};
}  // namespace DTR

}  // namespace nomina
