// Tax and seniority tables: classes and their brackets.
#pragma once

#include "platform/database/table.h"

namespace nomina {

namespace CTI {
inline const Table Record{"CTI", "Clases de Tablas de Impuesto"};
// TIM::Class joins on this code, so keep its length of 2 equal to that of TIM::CLASE_TIMP.
inline const Text CLASE_TIMP{Record, "CLASE_TIMP", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 20};
// What this class calls its brackets' four values and four texts.
inline const Text DESC01{Record, "DESC01", 15};
inline const Text DESC02{Record, "DESC02", 15};
inline const Text DESC03{Record, "DESC03", 15};
inline const Text DESC04{Record, "DESC04", 15};
inline const Text DES_C_C01{Record, "DES_C_C01", 30};
inline const Text DES_C_C02{Record, "DES_C_C02", 30};
inline const Text DES_C_C03{Record, "DES_C_C03", 30};
inline const Text DES_C_C04{Record, "DES_C_C04", 30};
inline const Key CTILLAVE{Record, Unique, {CLASE_TIMP}};
}  // namespace CTI

namespace TIM {
inline const Table Record{"TIM", "Tablas de Impuestos"};
inline const Text CLASE_TIMP{Record, "CLASE_TIMP", 2};
inline const Real LIMITE_INF{Record, "LIMITE_INF"};
inline const Real LIMITE_SUP{Record, "LIMITE_SUP"};
// What the four values and the four texts below mean depends on the class: read VAR_IMP_01 with
// the caption in CTI::DESC01 and CAMPO_IMP_01 with CTI::DES_C_C01 of the row with the same
// CLASE_TIMP, and so on up to 04.
inline const Real VAR_IMP_01{Record, "VAR_IMP_01"};
inline const Real VAR_IMP_02{Record, "VAR_IMP_02"};
inline const Real VAR_IMP_03{Record, "VAR_IMP_03"};
inline const Real VAR_IMP_04{Record, "VAR_IMP_04"};
inline const Text CAMPO_IMP_01{Record, "CAMPO_IMP_01", 20};
inline const Text CAMPO_IMP_02{Record, "CAMPO_IMP_02", 20};
inline const Text CAMPO_IMP_03{Record, "CAMPO_IMP_03", 20};
inline const Text CAMPO_IMP_04{Record, "CAMPO_IMP_04", 20};
// A class has many brackets, but no two with the same LIMITE_INF. The key doesn't cover
// LIMITE_SUP, so it doesn't keep brackets from overlapping or leaving gaps.
inline const Key TIMLLAVE{Record, Unique, {CLASE_TIMP, LIMITE_INF}};
// Refers to CTI::CTILLAVE, so CTI has to stay above TIM in this header.
inline const Relation Class{Record, {CLASE_TIMP}, CTI::CTILLAVE};
}  // namespace TIM

namespace CTA {
inline const Table Record{"CTA", "Clases de Tablas de Antigüedad"};
inline const Text CLASE_ANTG{Record, "CLASE_ANTG", 2};
inline const Text DESCRIPCION{Record, "DESCRIPCION", 20};
inline const Key CTALLAVE{Record, Unique, {CLASE_ANTG}};
}  // namespace CTA

namespace TAG {
inline const Table Record{"TAG", "Tablas de Antigüedad"};
inline const Text CLASE_ANTG{Record, "CLASE_ANTG", 2};
inline const Real LIMITE_INF{Record, "LIMITE_INF"};
inline const Real LIMITE_SUP{Record, "LIMITE_SUP"};
// Unlike CTI, CTA stores no caption for the value of its brackets.
inline const Real VAR_ANTG_01{Record, "VAR_ANTG_01"};
// The bonus: "N" none, "V" a value, "P" a percentage, "D" days.
inline const Text TP_PRIM{Record, "TP_PRIM", 1};
// As in TIM, the lower limit tells the brackets of one class apart.
inline const Key TAGLLAVE{Record, Unique, {CLASE_ANTG, LIMITE_INF}};
inline const Relation Class{Record, {CLASE_ANTG}, CTA::CTALLAVE};
}  // namespace TAG

}  // namespace nomina
