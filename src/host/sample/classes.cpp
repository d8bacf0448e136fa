/*
 * Fills the tables that classify absences, incapacities, loans and garnishments. AddClasses runs a
 * helper for each of the first three and adds the garnishment kinds itself. The rows lead to
 * payroll through concept codes such as 1430 or 2200, which must stay equal to those that
 * AddConceptRows inserts.
 */
#include "siblings/kd80/classes.h"

#include "host/sample/sample.h"

namespace nomina::sample {
namespace {

void AddAbsences() {
  // The code in FORMA_PAGO and the concept go together: B and P use 1430, the paid leave, and N
  // uses 1440, the unpaid one. RESTA_TIEMPO, TUM_DOM and RESTA_BASICO are "S" on just the 1440
  // rows, so a row moved to the other concept needs all of them changed.
  Add({APT::AUSENCIA, APT::DESCRIPCION, APT::FORMA_PAGO, APT::RESTA_TIEMPO, APT::CONCEPTO,
       APT::HORARIO, APT::TUM_DOM, APT::HOR_DIA, APT::RESTA_BASICO, APT::HOR_BAS, APT::CLAUSULA},
      {
          {"CD", "Calamidad doméstica", "B", "N", "1430", "D", "N", 0.0, "N", 0.0,
           "Hasta tres días hábiles por suceso."},
          {"FI", "Falta injustificada", "N", "S", "1440", "D", "S", 4.0, "S", 1.0},
          {"LL", "Licencia por luto", "P", "N", "1430", "D", "N", 0.0, "N", 0.0,
           "Cinco días hábiles, con el certificado."},
          {"LN", "Licencia no remunerada", "N", "S", "1440", "D", "S", 8.0, "S", 0.0},
          {"PN", "Permiso en turno de noche", "B", "N", "1430", "N", "N", 0.0, "N", 0.0},
          {"SU", "Suspensión disciplinaria", "N", "S", "1440", "D", "S", 0.0, "S", 0.0},
      });
}

void AddIncapacities() {
  Add({TAO::CODIGO, TAO::POR_SINDICATO}, {{kCompany, "S"}});
  Add({RSI::CODIGO, RSI::DESCRIPCION}, {{"NS", "No sindicalizado"}, {"SI", "Sindicalizado"}});
  // Incapacities come in pairs, one row for each RSI code: AT and AS, EG and ES, MA and MS. The
  // same two codes are drawn for employees in REL_SINDICAL. EG also carries a second set of values
  // for its first 2 days, concept 1430 at 100 percent, beside 1400 at 66.67; ES does so with 3
  // days and 80. PORCENT is on a scale of 100, unlike the 0.67 in the factor of concept 1400.
  Add({INC::INCAPC, INC::DESCRIPCION, INC::PORCENT, INC::CONCEPTO, INC::REL_SINDICAL, INC::ORIGEN,
       INC::AJUSTE_B, INC::SAL_INC, INC::AGRUP_CPT_V, INC::AGRUP_CPT_H, INC::N_DIAS, INC::DIAS_PRIM,
       INC::CPTO_PRIM, INC::SAL_PRIM, INC::PORC_PRIM, INC::CTLPRORROGA, INC::TIM_PRORROGA},
      {
          {"AS", "Accidente (convención)", 100.0, "1410", "SI", "R", "N", "M", "SALA", "HEXT", 30},
          {"AT", "Accidente de trabajo", 100.0, "1410", "NS", "R", "N", "X"},
          {"EG", "Enfermedad general", 66.67, "1400", "NS", "S", "N", "I", "SALA", "HEXT", 360, 2,
           "1430", "B", 100.0, 1, "IN"},
          {"ES", "Enfermedad (convención)", 80.0, "1400", "SI", "S", "N", "I", "SALA", "HEXT", 360,
           3, "1430", "B", 100.0},
          {"MA", "Licencia de maternidad", 100.0, "1420", "NS", "M", "N", "B"},
          {"MS", "Maternidad (convención)", 100.0, "1420", "SI", "M", "N", "B"},
      });
}

void AddLoans() {
  // Rows grow with the terms of the loan. CALA stops before the interest concept, EDUC adds 2210,
  // and LIBR adds 2220 for late interest. VIVI fills every field: its TIPINT is "Moneda", so
  // FACTOR_I is 0.0 and the row names DTF and a spread of 2.5 instead, and it is the one row with
  // insurance, under 2230.
  Add({CMP::CLASE_PRE, CMP::DESCRIPCION, CMP::PLAZOMAX, CMP::CPTO_K, CMP::CPTO_PAG, CMP::SEGURO,
       CMP::TIPINT, CMP::MNJSPREED, CMP::TIPINT_IM, CMP::MNJSPREED_IM, CMP::CPTO_I, CMP::FACTOR_I,
       CMP::CPTO_IM, CMP::FACTOR_IM, CMP::MONEDAINT, CMP::PORSPREED, CMP::CPTO_S, CMP::FACTOR},
      {
          {"CALA", "Calamidad doméstica", 12, "2200", "1500", "N", "Factor", "N", "Factor", "N"},
          {"EDUC", "Educación", 24, "2200", "1500", "N", "Factor", "N", "Factor", "N", "2210", 0.5},
          {"LIBR", "Libre inversión", 36, "2200", "1500", "N", "Factor", "N", "Factor", "N", "2210",
           1.2, "2220", 2.0},
          {"VIVI", "Vivienda", 180, "2200", "1500", "S", "Moneda", "S", "Factor", "N", "2210", 0.0,
           "2220", 1.5, "DTF", 2.5, "2230", 0.08},
      });
  Add({NGP::COD_NEG, NGP::DESCRIPCION, NGP::TIPO},
      {
          {"01", "Sin capacidad de pago", "N"},
          {"02", "Documentos incompletos", "A"},
          {"03", "Antigüedad insuficiente", "N"},
          {"04", "Fondo sin recursos este mes", "A"},
          {"05", "Préstamo anterior en mora", "N"},
      });
}

}  // namespace

void AddClasses() {
  AddAbsences();
  AddIncapacities();
  AddLoans();
  Add({EMB::EMBARGO, EMB::DESCRIPCION},
      {
          {"ALIM", "Cuota de alimentos"},
          {"CIVI", "Proceso civil"},
          {"COOP", "Deuda con una cooperativa"},
          {"FISC", "Cobro coactivo de impuestos"},
      });
}

}  // namespace nomina::sample
