// Absence, incapacity, garnishment and loan classes.
#pragma once

#include "platform/database/table.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/tax_tables.h"

namespace nomina {

namespace APT {
inline const Table Record{"APT", "Clases de Ausencias", 1136};
inline const Text AUSENCIA{Record, "AUSENCIA", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Text FORMA_PAGO{Record, "FORMA_PAGO", 1};
inline const Text RESTA_TIEMPO{Record, "RESTA_TIEMPO", 1};
// A code with no Relation declared for it, unlike the groupings of INC.
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text HORARIO{Record, "HORARIO", 1};
inline const Text TUM_DOM{Record, "TUM_DOM", 1};       // The absence costs the paid Sunday.
// With 4 here, an absence of 4 hours keeps the Sunday and one of 5 loses it.
inline const Real HOR_DIA{Record, "HOR_DIA"};          // The hours above which it does.
// This limit stands before its flag, RESTA_BASICO, while HOR_DIA stands after its own, TUM_DOM.
inline const Real HOR_BAS{Record, "HOR_BAS", At{57}};  // The same for RESTA_BASICO.
inline const Text RESTA_BASICO{Record, "RESTA_BASICO", 1};
inline const Text CLAUSULA{Record, "CLAUSULA", 1000};
inline const Key APTLLAVE{Record, Unique, {AUSENCIA}};
}  // namespace APT

namespace EMB {
inline const Table Record{"EMB", "Clases de Embargo", 43};
inline const Text EMBARGO{Record, "EMBARGO", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Key EMBLLAVE{Record, Unique, {EMBARGO}};
}  // namespace EMB

namespace NGP {
inline const Table Record{"NGP", "Causas de Negación de Préstamos"};
inline const Text COD_NEG{Record, "COD_NEG", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 100};
inline const Text TIPO{Record, "TIPO", 1};  // "N" denies a loan, "A" defers it.
// The code alone is unique, so "01" can't be one cause that denies and another that defers.
inline const Key NGPLLAVE{Record, Unique, {COD_NEG}};
// Brings the causes of one TIPO together. It has to allow duplicates, since many causes share a
// letter.
inline const Key NGPLLAVE1{Record, Duplicates, {TIPO}};
}  // namespace NGP

namespace INC {
// What one type of incapacity pays and under which codes. The groupings and the range table are
// reached through the relations at the end; the other codes, such as CONCEPTO and the CPTO_
// fields, have none.
inline const Table Record{"INC", "Tipos de Incapacidad", 249};
inline const Text INCAPC{Record, "INCAPC", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Real PORCENT{Record, "PORCENT"};
inline const Text CONCEPTO{Record, "CONCEPTO", 4};
inline const Text SAL_INC{Record, "SAL_INC", 1};
inline const Text AGRUP_CPT_V{Record, "AGRUP_CPT_V", 4};
inline const Text AGRUP_CPT_H{Record, "AGRUP_CPT_H", 4};
inline const Long N_DIAS{Record, "N_DIAS"};
inline const Short N_VAR_TRAB{Record, "N_VAR_TRAB"};
inline const Short DIAS_PRIM{Record, "DIAS_PRIM"};
// This field, SAL_PRIM and PORC_PRIM have the same types and lengths as CONCEPTO, SAL_INC and
// PORCENT, so the compiler won't notice one set used for the other.
inline const Text CPTO_PRIM{Record, "CPTO_PRIM", 4};
inline const Text SAL_PRIM{Record, "SAL_PRIM", 1};
inline const Real PORC_PRIM{Record, "PORC_PRIM"};
// As long as RSI::CODIGO. RSI is declared further down, so a Relation to it could not stand here
// unless RSI moved above INC. TAO::POR_SINDICATO says whether types belong to a union relation.
inline const Text REL_SINDICAL{Record, "REL_SINDICAL", 20};
inline const Text AJUSTE_B{Record, "AJUSTE_B", 1};
inline const Text CPTO_B{Record, "CPTO_B", 4};
inline const Real PORC_BONF{Record, "PORC_BONF"};
inline const Text CPTO_BONF{Record, "CPTO_BONF", 4};
inline const Long DIAS_NPAG{Record, "DIAS_NPAG"};
inline const Text CPTO_NPAG{Record, "CPTO_NPAG", 4};
inline const Text TP_AJUSTE{Record, "TP_AJUSTE", 1};
inline const Text TP_BONF{Record, "TP_BONF", 1};
inline const Text ORIGEN{Record, "ORIGEN", 1};
// A number, as are PAGA_BONF and PAGA_AJUSTE, while AJUSTE_B, TP_AJUSTE and TP_BONF are single
// characters: the two sorts are not tested or set alike.
inline const Byte CTLPRORROGA{Record, "CTLPRORROGA"};
inline const Text TIM_PRORROGA{Record, "TIM_PRORROGA", 20};
inline const Byte PAGA_BONF{Record, "PAGA_BONF"};
inline const Byte PAGA_AJUSTE{Record, "PAGA_AJUSTE"};
inline const Key INCLLAVE{Record, Unique, {INCAPC}};
// This relation and the next use the same key of AGC with different fields, so one type may have
// one grouping for values and another for hours.
inline const Relation ValueGrouping{Record, {AGRUP_CPT_V}, AGC::AGCLLAVE};
inline const Relation HourGrouping{Record, {AGRUP_CPT_H}, AGC::AGCLLAVE};
// The name of the range table is the whole link: TIM_PRORROGA must hold a key of CTI to find
// anything.
inline const Relation RangeTable{Record, {TIM_PRORROGA}, CTI::CTILLAVE};
}  // namespace INC

namespace INE {  // An employee's incapacity, which another module keeps: here only a buffer.
// No key is declared, so the buffer can carry an employee's code but gives no way to look up a row
// by key.
inline const Table Record{"INE", "Incapacidades"};
// The one field declared, so its place can't follow from any before it and is given outright.
inline const Text EMPLEADO{Record, "EMPLEADO", 20, At{4}};
}  // namespace INE

namespace RSI {  // Maintained elsewhere in the application.
inline const Table Record{"RSI", "Relaciones Sindicales"};
inline const Text CODIGO{Record, "CODIGO", 20};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 40};
inline const Key RSILLAVE{Record, Unique, {CODIGO}};
}  // namespace RSI

namespace TAO {  // Maintained elsewhere in the application. The first row is the one in force.
inline const Table Record{"TAO", "Parámetros de la Compañía"};
inline const Text CODIGO{Record, "CODIGO", 11};
// "S" when each incapacity type belongs to a union relation.
inline const Text POR_SINDICATO{Record, "POR_SINDICATO", 1, At{12}};
// Read by this key, the first row is the one with the lowest code: "01" comes before "02".
inline const Key TAOLLAVE{Record, Unique, {CODIGO}};
}  // namespace TAO

namespace CMP {
// The terms of one class of loan: codes, factors, insurance, and interest both ordinary and late.
// Of all the codes it holds, just the two currencies have a Relation.
inline const Table Record{"CMP", "Clases de Préstamos", 216};
inline const Text CLASE_PRE{Record, "CLASE_PRE", 4};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 30};
inline const Text CPTO_K{Record, "CPTO_K", 4};
inline const Text CPTO_PAG{Record, "CPTO_PAG", 4};
inline const Text CPTO_I{Record, "CPTO_I", 4};
inline const Real VLR_I_EXC{Record, "VLR_I_EXC"};
inline const Real FACTOR_I{Record, "FACTOR_I"};
inline const Text SEGURO{Record, "SEGURO", 1};
inline const Text CPTO_S{Record, "CPTO_S", 4};
inline const Real FACTOR{Record, "FACTOR"};
inline const Real VLR_S{Record, "VLR_S"};
inline const Text CPTO_KCAP{Record, "CPTO_KCAP", 4, At{96}};
inline const Long PLAZOMAX{Record, "PLAZOMAX"};
inline const Text TIPINT{Record, "TIPINT", 10};
inline const Text MNJSPREED{Record, "MNJSPREED", 1};
inline const Real PORSPREED{Record, "PORSPREED"};
// The _IM fields from here on pair with those for ordinary interest: CPTO_IM with CPTO_I,
// TIPINT_IM with TIPINT, and so on. A change to one set may need its match in the other.
inline const Text CPTO_IM{Record, "CPTO_IM", 4};
inline const Text TIPINT_IM{Record, "TIPINT_IM", 10};
inline const Text MNJSPREED_IM{Record, "MNJSPREED_IM", 1};
inline const Real PORSPREED_IM{Record, "PORSPREED_IM"};
inline const Real FACTOR_IM{Record, "FACTOR_IM"};
inline const Text MONEDAINT{Record, "MONEDAINT", 3};
// One letter apart from MONEDAINT and of the same type, so a mix-up still compiles; this is the
// one for late interest.
inline const Text MONEDAINTM{Record, "MONEDAINTM", 3};
inline const Text POLITICA1{Record, "POLITICA1", 8};
inline const Text POLITICA2{Record, "POLITICA2", 8};
inline const Text POLITICA3{Record, "POLITICA3", 8};
inline const Text CPTO_S2{Record, "CPTO_S2", 4};
inline const Key CMPLLAVE{Record, Unique, {CLASE_PRE}};
// MND comes from catalogs.h, which must stay included above for its key to exist before this
// relation is built.
inline const Relation InterestCurrency{Record, {MONEDAINT}, MND::MNDLLAVE};
inline const Relation LateInterestCurrency{Record, {MONEDAINTM}, MND::MNDLLAVE};
}  // namespace CMP

}  // namespace nomina
