// Teachers' history, salary history and templates, and the tables that their screens read.
#pragma once

#include "platform/database/table.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employees.h"

namespace nomina {

// ---- Maintained elsewhere in the application

namespace VSY {  // It has one row.
inline const Table Record{"VSY", "Valores del Sistema"};
inline const Text CODIGO{Record, "CODIGO", 2};
// The labour relation whose employees carry a prestational factor.
inline const Text REL_LABORAL{Record, "REL_LABORAL", 20, At{684}};
inline const Key VSYLLAVE{Record, Unique, {CODIGO}};
}  // namespace VSY

namespace TNM {
inline const Table Record{"TNM", "Tipos de Nómina"};
inline const Text TIPO_NOM{Record, "TIPO_NOM", 4, At{4}};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Real FACTOR_MES{Record, "FACTOR_MES"};    // The hours of a month.
inline const Real FACTOR_PER1{Record, "FACTOR_PER1"};  // The product of these two is the hours of
inline const Real FACTOR_PER2{Record, "FACTOR_PER2"};  // one payroll period.
inline const Key TNMLLAVE{Record, Unique, {TIPO_NOM}};
}  // namespace TNM

namespace ASIG {
inline const Table Record{"ASIG", "Asignaturas"};
inline const Text ASIGNATURA{Record, "ASIGNATURA", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 80};
inline const Key ASIGLLAVE{Record, Unique, {ASIGNATURA}};
inline const Key ASIGLLAVE1{Record, Duplicates, {DESCRIPCION}};
}  // namespace ASIG

namespace TRC {
inline const Table Record{"TRC", "Niveles por Compañía"};
inline const Text COMPANIA{Record, "COMPANIA", 20};
inline const Text INDICE{Record, "INDICE", 20};
inline const Key TRCLLAVE{Record, Unique, {COMPANIA, INDICE}};
}  // namespace TRC

namespace DTS {  // Of the levels that are common to all companies.
inline const Table Record{"DTS", "Códigos Organizacionales"};
inline const Text CLASIFICA{Record, "CLASIFICA", 20};  // The level's name.
inline const Text CODIGO{Record, "CODIGO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Key DTSLLAVE{Record, Unique, {CLASIFICA, CODIGO}};
}  // namespace DTS

namespace DTX {
inline const Table Record{"DTX", "Códigos Organizacionales por Compañía"};
inline const Text CLASIFICA{Record, "CLASIFICA", 20};
inline const Text CODIGO{Record, "CODIGO", 20};
inline const Text COMPANIA{Record, "COMPANIA", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Key DTXLLAVE{Record, Unique, {CLASIFICA, CODIGO, COMPANIA}};
inline const Key DTXLLAVE1{Record, Duplicates, {COMPANIA, CLASIFICA, CODIGO}};
}  // namespace DTX

// ---- Teachers

namespace EMPH {
inline const Table Record{"EMPH", "Periodos de Docentes", 221};
inline const Text CNSEMPH{Record, "CNSEMPH", 40};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 40};
inline const DateField F_INI{Record, "F_INI"};
inline const DateField F_FIN{Record, "F_FIN"};
inline const Text ESTADO{Record, "ESTADO", 1};
inline const Key EMPHLLAVE{Record, Unique, {CNSEMPH}};
inline const Key EMPHLLAVE1{Record, Duplicates, {EMPLEADO}};
inline const Relation Employee{Record, {EMPLEADO}, EMP::EMPLLAVE};
}  // namespace EMPH

namespace EMPM {
inline const Table Record{"EMPM", "Asignaturas por Docente", 5835};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text CNSEMPH{Record, "CNSEMPH", 12};
inline const Text ASIGNATRURA{Record, "ASIGNATRURA", 20};
inline const Text TIPO{Record, "TIPO", 1};  // "H" hours, "V" value, "C" quantity, "A" fees.
inline const Real VALOR{Record, "VALOR"};
inline const Text INDFACTOR{Record, "INDFACTOR", 1};  // "1" when the factor applies.
inline const Real FACTOR{Record, "FACTOR"};
inline const Text AREA{Record, "AREA", 20};
inline const Text DPTO{Record, "DPTO", 20};
inline const Text CCOSTO{Record, "CCOSTO", 20};
inline const Text GRUPO{Record, "GRUPO", 20};
inline const Text SUBGRUPO{Record, "SUBGRUPO", 20};
inline const Text UBICACION{Record, "UBICACION", 20};
inline const Text NIVEL{Record, "NIVEL", 20};
inline const Text SECCION{Record, "SECCION", 20};
inline const Text SUC_CIA{Record, "SUC_CIA", 20};
inline const Text DIVISION{Record, "DIVISION", 20};
inline const Text SUBDIVISION{Record, "SUBDIVISION", 20};
inline const Text CLASIF_A{Record, "CLASIF_A", 20};
inline const Text CLASIF_B{Record, "CLASIF_B", 20};
inline const Text CLASE_EMP{Record, "CLASE_EMP", 20};
inline const Text REL_LABORAL{Record, "REL_LABORAL", 20};
inline const Text REL_SINDICAL{Record, "REL_SINDICAL", 20};
inline const Text IND_SALARIO{Record, "IND_SALARIO", 2};
inline const Real ACUM_PAG{Record, "ACUM_PAG"};
inline const Real HORAS{Record, "HORAS"};
inline const Key EMPMLLAVE{Record, Unique, {CNSEMPH, ASIGNATRURA}};
inline const Relation Period{Record, {CNSEMPH}, EMPH::EMPHLLAVE};
}  // namespace EMPM

// ---- Templates. Nothing in a row tells one of benefits from one of indicators.

namespace EMPB {
inline const Table Record{"EMPB", "Plantillas por Empleado"};
inline const Text CNSEMPB{Record, "CNSEMPB", 12};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text PLANTILLAPATRON{Record, "PLANTILLAPATRON", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 40};
inline const DateField F_FIN{Record, "F_FIN", At{84}};
inline const Text ESTADO{Record, "ESTADO", 1};
inline const Key EMPBLLAVE{Record, Unique, {CNSEMPB}};
inline const Key EMPBLLAVE1{Record, Duplicates, {EMPLEADO}};
inline const Relation Employee{Record, {EMPLEADO}, EMP::EMPLLAVE};
inline const Relation Pattern{Record, {PLANTILLAPATRON}, AGC::AGCLLAVE};
}  // namespace EMPB

namespace EMPC {
inline const Table Record{"EMPC", "Componentes de Plantillas"};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text CNSEMPB{Record, "CNSEMPB", 12};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Real VALOR{Record, "VALOR"};  // An indicator's weight.
inline const Short PRIORIDAD{Record, "PRIORIDAD"};
inline const Text CALCULADO{Record, "CALCULADO", 1};     // "1" when it needs no value.
inline const Real VALORLIQ{Record, "VALORLIQ", At{53}};  // An indicator's budget.
inline const Key EMPCLLAVE{Record, Unique, {CNSEMPB, CONCEPTO}};
inline const Relation Template{Record, {CNSEMPB}, EMPB::EMPBLLAVE, OnDelete::DeleteChildren};
}  // namespace EMPC

// ---- Salaries

namespace HSL {
inline const Table Record{"HSL", "Historia Salarial", 210};
inline const Identity CNSHSL{Record, "CNSHSL"};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const DateField F_AUMENTO{Record, "F_AUMENTO"};
inline const Real SALARIO{Record, "SALARIO"};  // For one payroll period.
inline const Text COD_MOTIVO{Record, "COD_MOTIVO", 2};
inline const Text TIPO_NOM{Record, "TIPO_NOM", 4};
inline const Real N_HRS_P{Record, "N_HRS_P"};
inline const Real FACT_PREST{Record, "FACT_PREST"};
inline const Short OTRAMND{Record, "OTRAMND"};  // Not 0 for a salary in another currency.
inline const Text MONEDA{Record, "MONEDA", 3};
inline const Text POLITICA{Record, "POLITICA", 5};
// "N" or blank normal, "H" by teaching hour, "F" flexible.
inline const Text TPSALARIO{Record, "TPSALARIO", 1};
inline const Text CNSEMD{Record, "CNSEMD", 12};
inline const Text CNSEMPB{Record, "CNSEMPB", 12, At{94}};
inline const Real PLUS{Record, "PLUS"};
inline const Real PORCDESAL{Record, "PORCDESAL"};
inline const Key HSLLLAVE{Record, Duplicates, {EMPLEADO, F_AUMENTO}};
inline const Key HSLLLAVE1{Record, Duplicates, {COD_MOTIVO, EMPLEADO, F_AUMENTO}};
inline const Key HSLLLAVE2{Record, Duplicates, {TIPO_NOM, EMPLEADO, F_AUMENTO}};
inline const Key HSLLLAVE3{Record, Unique, {CNSHSL}};
inline const Relation Employee{Record, {EMPLEADO}, EMP::EMPLLAVE};
inline const Relation Reason{Record, {COD_MOTIVO}, TMT::TMTLLAVE};
inline const Relation Currency{Record, {MONEDA}, MND::MNDLLAVE};
inline const Relation Period{Record, {CNSEMD}, EMPH::EMPHLLAVE};
inline const Relation Template{Record, {CNSEMPB}, EMPB::EMPBLLAVE};
}  // namespace HSL

}  // namespace nomina
