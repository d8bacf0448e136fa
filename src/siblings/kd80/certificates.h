// Report and certificate definitions. The certificate copy inserts into both tables by position:
// their columns are exactly these.
#pragma once

#include "platform/database/table.h"
#include "siblings/kd80/concepts.h"

namespace nomina {

namespace LGJ {
inline const Table Record{"LGJ", "Definiciones de Informes", 1995};
inline const Text INFORME{Record, "INFORME", 20};
inline const Text TITULO{Record, "TITULO", 60};
inline const Text REFERENCIA{Record, "REFERENCIA", 20};
inline const Text TIPO{Record, "TIPO", 20};         // "Retenciones", "Columnario" or "Reporteador".
inline const Text PRIMARIO{Record, "PRIMARIO", 5};  // The table that a columnar report reads.
inline const Text NIT_EMI{Record, "NIT_EMI", 14};
inline const Text NMB_EMI{Record, "NMB_EMI", 35};
inline const Text DIR_EMI{Record, "DIR_EMI", 35};
inline const Text PAGADOR{Record, "PAGADOR", 35};
inline const Text NIT{Record, "NIT", 14};
inline const Text MUNICIPIO{Record, "MUNICIPIO", 18};
inline const Text DPTO{Record, "DPTO", 18};
inline const Text LUGAR{Record, "LUGAR", 18};
inline const Text AGRUPA_RF{Record, "AGRUPA_RF", 4};  // The deductions from withholding.
inline const Text FMT_CIR{Record, "FMT_CIR", 5};      // The document template, in PLT.
inline const Text REL_LAB{Record, "REL_LAB", 2};
inline const Text FILTRO{Record, "FILTRO", 255};
inline const Text ORDEN{Record, "ORDEN", 255};
inline const Text ROMPIMIENTO{Record, "ROMPIMIENTO", 255};
inline const Text REPORT{Record, "REPORT", 255};
inline const Text DATABASE_{Record, "DATABASE_", 255};
inline const Text OUPUT{Record, "OUPUT", 16};  // Where the output goes.
inline const Text NOM_ARH{Record, "NOM_ARH", 100};
inline const Short NRO_COPIAS{Record, "NRO_COPIAS"};
inline const Text ESPECIF{Record, "ESPECIF", 255};  // For an Excel sheet, its first row.
inline const Key LGJLLAVE{Record, Unique, {INFORME}};
inline const Key LGJLLAVE1{Record, Duplicates, {TITULO}};
inline const Key LGJLLAVE2{Record, Duplicates, {TIPO, INFORME}};
inline const Key LGJLLAVE3{Record, Duplicates, {REFERENCIA}};
inline const Relation Deductions{Record, {AGRUPA_RF}, AGC::AGCLLAVE};
}  // namespace LGJ

namespace CRG {  // The lines of a certificate, or the columns of a report.
inline const Table Record{"CRG", "Renglones de Informes", 3257};
inline const Text INFORME{Record, "INFORME", 20};
inline const Text RENGLON{Record, "RENGLON", 3};
inline const Text NOM_CAMPO{Record, "NOM_CAMPO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 60};
inline const Long POS_I{Record, "POS_I"};
inline const Short LONGITUD{Record, "LONGITUD"};
inline const Text ARCHIVO_REL{Record, "ARCHIVO_REL", 30};
inline const Text CAMPO_REL{Record, "CAMPO_REL", 30};
inline const Text T_DATO{Record, "T_DATO", 15};  // A data type; for an Excel column, its source.
inline const Text PIC_SCREEN{Record, "PIC_SCREEN", 6};
inline const Text TIP_AGR{Record, "TIP_AGR", 15};
inline const Text DEFAULT_{Record, "DEFAULT_", 30};
inline const Text ALINEAR{Record, "ALINEAR", 15};
inline const Text COLUMNA_1{Record, "COLUMNA_1", 30};
inline const Text COLUMNA_2{Record, "COLUMNA_2", 30};
inline const Text AGRUPA_NG{Record, "AGRUPA_NG", 4};  // Not taxed; or what a column sums.
inline const Text AGRUPA_SG{Record, "AGRUPA_SG", 4};  // Taxed.
inline const Text TPREG{Record, "TPREG", 20};
inline const Text REGLA{Record, "REGLA", 255};  // For an Excel column, its function.
inline const Text COD_CONTABLE{Record, "COD_CONTABLE", 30};
inline const Text NATURALEZA{Record, "NATURALEZA", 2};
inline const Text POLITICA{Record, "POLITICA", 8};
inline const Byte IND_NETO{Record, "IND_NETO"};
// Maintained elsewhere in the application.
inline const Text SQLQUERY{Record, "SQLQUERY", 2048};
inline const Text ARTICULO{Record, "ARTICULO", 30};
inline const Text RENGLONARESTAR{Record, "RENGLONARESTAR", 255};
inline const Text RENGLONESASUMAR{Record, "RENGLONESASUMAR", 255};
inline const Text INDIMPRESION{Record, "INDIMPRESION", 2};
inline const Real REDONDEO{Record, "REDONDEO"};
inline const Key CRGLLAVE{Record, Unique, {INFORME, RENGLON}};
inline const Relation Definition{Record, {INFORME}, LGJ::LGJLLAVE};
inline const Relation UntaxedConcepts{Record, {AGRUPA_NG}, AGC::AGCLLAVE};
inline const Relation TaxedConcepts{Record, {AGRUPA_SG}, AGC::AGCLLAVE};
}  // namespace CRG

}  // namespace nomina
