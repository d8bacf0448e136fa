// Employees. The rows are maintained elsewhere in the application.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace EMP {
inline const Table Record{"EMP", "Empleados", 2265};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text APELLIDO{Record, "APELLIDO", 160};
inline const Text NOMBRE{Record, "NOMBRE", 160};
inline const Text SEXO{Record, "SEXO", 1};
inline const DateField F_INGRESO{Record, "F_INGRESO"};
inline const DateField F_ANTIGUEDAD{Record, "F_ANTIGUEDAD"};
inline const Text AREA{Record, "AREA", 20};
inline const Text OFICIO{Record, "OFICIO", 20};
inline const Text TIPO_NOM{Record, "TIPO_NOM", 4};
inline const Text CLASE_NOM{Record, "CLASE_NOM", 4};
inline const Text REL_LABORAL{Record, "REL_LABORAL", 20, At{415}};
inline const Text REL_SINDICAL{Record, "REL_SINDICAL", 20};
inline const Text GRUPO{Record, "GRUPO", 20};
inline const Text SUBGRUPO{Record, "SUBGRUPO", 20};
inline const Text DOCTO_IDENT{Record, "DOCTO_IDENT", 20};
inline const Text DPTO{Record, "DPTO", 20, At{658}};
inline const Text CCOSTO{Record, "CCOSTO", 20};
inline const Text ESTADO{Record, "ESTADO", 1};  // Blank while active; anything else is retired.
inline const DateField F_NACE{Record, "F_NACE"};
inline const DateField F_ULT_SALARIO{Record, "F_ULT_SALARIO", At{717}};
inline const Text TP_CONTR{Record, "TP_CONTR", 4, At{745}};
inline const Real FACT_PREST{Record, "FACT_PREST", At{766}};
inline const Text JORNADA{Record, "JORNADA", 1};  // "P" for part time.
inline const Real N_HRS_P{Record, "N_HRS_P"};
inline const Text UBICACION{Record, "UBICACION", 20, At{1010}};
inline const Text NIVEL{Record, "NIVEL", 20};
inline const Text SECCION{Record, "SECCION", 20};
inline const Text SUC_CIA{Record, "SUC_CIA", 20};
inline const Text CDGCIA{Record, "CDGCIA", 20};
inline const Text CLASE_EMP{Record, "CLASE_EMP", 20, At{1201}};
inline const Text DIVISION{Record, "DIVISION", 20, At{1652}};
inline const Text SUBDIVISION{Record, "SUBDIVISION", 20};
inline const Text CLASIF_A{Record, "CLASIF_A", 20};
inline const Text CLASIF_B{Record, "CLASIF_B", 20, At{1742}};
inline const Text PRODUCTO{Record, "PRODUCTO", 20};
inline const Text PROYECTO{Record, "PROYECTO", 20};
inline const Long CNSHSL{Record, "CNSHSL", At{2200}};  // The latest salary-history row.
inline const Key EMPLLAVE{Record, Unique, {EMPLEADO}};
// They carry what the look-ups' company and retired rules ask about.
inline const Key EMPLLAVE2{Record, Duplicates, {CLASE_NOM, APELLIDO}, {CDGCIA, ESTADO}};
inline const Key EMPLLAVE5{Record, Duplicates, {APELLIDO}, {CDGCIA, ESTADO}};
inline const Key EMPLLAVE7{Record, Duplicates, {DOCTO_IDENT}, {CDGCIA, ESTADO}};
// With these, as with EMPLLAVE2, one payroll class is listed in any order without sorting it.
inline const Key ByClassAndCode{Record, Duplicates, {CLASE_NOM, EMPLEADO}};
inline const Key ByClassAndDocument{Record, Duplicates, {CLASE_NOM, DOCTO_IDENT}};
}  // namespace EMP

namespace A_EMP {  // Any other field is `Text{A_EMP::Record, EMP::FIELD}`.
inline const Table Record{"A_EMP", AliasOf{EMP::Record}};
inline const Text EMPLEADO{Record, EMP::EMPLEADO};
inline const Key EMPLLAVE{Record, EMP::EMPLLAVE};
}  // namespace A_EMP

namespace EMV {
inline const Table Record{"EMV", "Variables del Empleado"};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text VARIABLE{Record, "VARIABLE", 20};
inline const Text VALOR{Record, "VALOR", 255};
inline const Key EMVLLAVE{Record, Unique, {EMPLEADO, VARIABLE}};
inline const Relation Employee{Record, {EMPLEADO}, EMP::EMPLLAVE};
}  // namespace EMV

namespace CNV {
inline const Table Record{"CNV", "Convenios"};
inline const Text CONVENIO{Record, "CONVENIO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 100};
inline const Key CNVLLAVE{Record, Unique, {CONVENIO}};
}  // namespace CNV

namespace EMPV {
inline const Table Record{"EMPV", "Empleados por Convenio"};
inline const Text EMPLEADO{Record, "EMPLEADO", 20};
inline const Text CONVENIO{Record, "CONVENIO", 20};
inline const DateField F_INI{Record, "F_INI"};
inline const DateField F_FIN{Record, "F_FIN"};
inline const Text ESTADO{Record, "ESTADO", 1};  // Blank while the membership is active.
inline const Key EMPVLAVE{Record, Unique, {EMPLEADO, CONVENIO, F_INI}};
inline const Key EMPVLLAVE1{Record, Duplicates, {CONVENIO, EMPLEADO}};
inline const Relation Agreement{Record, {CONVENIO}, CNV::CNVLLAVE};
inline const Relation Employee{Record, {EMPLEADO}, EMP::EMPLLAVE};
}  // namespace EMPV

// "Muñoz Ortiz Ana María": the name of the employee in the buffer, as lists and forms show it.
inline std::string EmployeeName() { return EMP::APELLIDO() + " " + EMP::NOMBRE(); }

}  // namespace nomina
