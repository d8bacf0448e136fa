/*
 * Builds the pay concepts, the policy variables that go with them and the groupings that reports
 * and incapacities cite. AddConcepts fills the main sample database, whose tables must exist by
 * then. CreateTrialDatabase makes a smaller one with just two tables, through the same two helpers
 * but with the figures of another year. The two databases therefore agree on every concept and
 * differ in some policy values.
 */
#include "siblings/kd80/concepts.h"

#include "host/sample/sample.h"
#include "platform/database/database.h"

namespace nomina::sample {
namespace {

void AddConceptRows() {
  // Codes starting with 1 are payments ("P") and those starting with 2 are deductions ("D"), and
  // priorities follow the code order, with payments at 10 to 70 and deductions at 100 to 150.
  // MOD_PREST marks the disbursement 1500 and the four loan deductions 2200 to 2230; MOD_AHORRO
  // marks 2300 alone. Loans, absences, groupings and benefit templates cite these codes as plain
  // text, so a renumbered concept must be changed there too.
  Add({CPT::CONCEPTO, CPT::DESCRIPCION, CPT::TIPO, CPT::PRIORIDAD, CPT::POL_PERIOD, CPT::POL_DEF,
       CPT::FACTOR, CPT::MOD_PREST, CPT::MOD_AHORRO, CPT::ACUMULA},
      {
          {"1000", "Sueldo básico", "P", 10, "SUELD", "SUELD", 1.0, "N", "N", "V"},
          {"1010", "Auxilio de transporte", "P", 20, "AUXTR", "AUXTR", 0.0, "N", "N", "V"},
          {"1100", "Horas extras diurnas", "P", 30, "EXTRA", "", 1.25, "N", "N", "H"},
          {"1110", "Horas extras nocturnas", "P", 31, "EXTRA", "", 1.75, "N", "N", "H"},
          {"1120", "Recargo dominical", "P", 32, "EXTRA", "", 0.75, "N", "N", "H"},
          {"1200", "Comisiones", "P", 40, "COMIS", "", 0.0, "N", "N", "V"},
          {"1210", "Bonificación por metas", "P", 41, "BONIF", "", 0.0, "N", "N", "V"},
          {"1220", "Auxilio de alimentación", "P", 42, "BONIF", "", 0.0, "N", "N", "V"},
          {"1300", "Prima de servicios", "P", 50, "PRIMA", "PRIMA", 0.0, "N", "N", "V"},
          {"1310", "Vacaciones", "P", 51, "VACAC", "VACAC", 1.0, "N", "N", "H"},
          {"1320", "Cesantías", "P", 52, "CESAN", "CESAN", 0.0, "N", "N", "V"},
          {"1400", "Incapacidad por enfermedad general", "P", 60, "INCAP", "", 0.67, "N", "N", "H"},
          {"1410", "Incapacidad por accidente de trabajo", "P", 61, "INCAP", "", 1.0, "N", "N",
           "H"},
          {"1420", "Licencia de maternidad", "P", 62, "INCAP", "", 1.0, "N", "N", "H"},
          {"1430", "Licencia remunerada", "P", 63, "SUELD", "", 1.0, "N", "N", "H"},
          {"1440", "Licencia no remunerada", "P", 64, "LICEN", "", 0.0, "N", "N", "H"},
          {"1500", "Desembolso de préstamo", "P", 70, "PREST", "", 0.0, "S", "N", "V"},
          {"2000", "Aporte a salud", "D", 100, "APORT", "APORT", 0.04, "N", "N", "V"},
          {"2010", "Aporte a pensión", "D", 101, "APORT", "APORT", 0.04, "N", "N", "V"},
          {"2100", "Retención en la fuente", "D", 110, "RETEF", "RETEF", 0.0, "N", "N", "V"},
          {"2200", "Abono a préstamo", "D", 120, "PREST", "PREST", 0.0, "S", "N", "V"},
          {"2210", "Intereses de préstamo", "D", 121, "PREST", "", 0.0, "S", "N", "V"},
          {"2220", "Intereses de mora", "D", 122, "PREST", "", 0.0, "S", "N", "V"},
          {"2230", "Seguro de préstamo", "D", 123, "PREST", "", 0.0, "S", "N", "V"},
          {"2300", "Ahorro en el fondo de empleados", "D", 130, "AHORR", "", 0.0, "N", "S", "V"},
          {"2400", "Cuota sindical", "D", 140, "SINDI", "", 0.01, "N", "N", "V"},
          {"2500", "Embargo judicial", "D", 150, "EMBAR", "", 0.0, "N", "N", "V"},
      });
}

void AddPolicyVariables(int year, int minimum_wage, int transport_allowance) {
  // Dates go into the same value column as numbers and texts, so this one is passed as its day
  // number, and the "FECHA" beside it tells how to read it.
  const std::int32_t new_year = Day(year, 1, 1).day_number;
  // Ceilings are derived from the minimum wage, so a new wage moves them all: 1,423,500 gives
  // 2,847,000 for concept 1010 and 35,587,500 for 2000 and 2010. The products are computed as int,
  // which holds 25 times a wage of up to about 85 million.
  Add(CVR::Record.fields(),
      {
          {"1000", "=", "NOMINA", "DIAS_MES", "NUMERO", 30, "Días del mes comercial"},
          {"1000", ">=", "SALARIO", "MINIMO", "NUMERO", minimum_wage, "Salario mínimo mensual"},
          {"1000", ">=", "PERIODO", "VIGENCIA", "FECHA", new_year, "Rige desde"},
          {"1010", "=", "NOMINA", "VALOR", "NUMERO", transport_allowance, "Auxilio mensual"},
          {"1010", "<=", "SALARIO", "TOPE", "NUMERO", 2 * minimum_wage, "Salario máximo"},
          {"1100", "<=", "HORAS", "TOPE_SEMANA", "NUMERO", 12, "Horas extras por semana"},
          {"1200", "=", "NOMINA", "BASE", "TEXTO", "VENTAS", "Sobre qué se liquida"},
          {"1200", ">=", "PERIODO", "VIGENCIA", "FECHA", new_year, "Rige desde"},
          {"1300", "=", "NOMINA", "DIAS_PRIMA", "NUMERO", 15, "Días por semestre"},
          {"1310", "=", "NOMINA", "DIAS_ANO", "NUMERO", 15, "Días hábiles por año"},
          {"2000", "<=", "SALARIO", "TOPE", "NUMERO", 25 * minimum_wage, "Base máxima"},
          {"2010", "<=", "SALARIO", "TOPE", "NUMERO", 25 * minimum_wage, "Base máxima"},
          {"2100", "=", "TABLA", "CLASE", "TEXTO", "RF", "Tabla de retención"},
          {"2300", "<=", "SALARIO", "PORC_MAXIMO", "NUMERO", 10, "Porcentaje máximo del salario"},
          {"2300", ">=", "PERIODO", "VIGENCIA", "FECHA", new_year, "Rige desde"},
      });
}

void AddConceptGroupings() {
  // Writes one AGC row and then a CAD row for each concept, so HEXT makes one and three. The CAD
  // rows repeat the description of the grouping, not that of the concept, and each counts in full
  // with "+" and 100.
  const auto add_grouping =
      [](const char* code, const char* description, const std::vector<const char*>& concepts) {
        Add({AGC::AGRUPACION, AGC::DESCRIPCION}, {{code, description}});
        for (const char* each : concepts) {
          Add({CAD::AGRUPACION, CAD::CONCEPTO, CAD::DESCRIPCION, CAD::SIGNO, CAD::PORCENT},
              {{code, each, description, "+", 100.0}});
        }
      };
  add_grouping("APOR", "Aportes obligatorios", {"2000", "2010"});
  add_grouping("BENE", "Beneficios flexibles", {"1210", "1220", "2300"});
  add_grouping("HEXT", "Horas extras y recargos", {"1100", "1110", "1120"});
  add_grouping("PRES", "Prestaciones sociales", {"1300", "1310", "1320"});
  add_grouping("RETE", "Retención en la fuente", {"2100"});
  // A concept may belong to several groupings: the three overtime concepts are in HEXT as well.
  add_grouping("SALA", "Pagos salariales", {"1000", "1100", "1110", "1120", "1200"});
}

}  // namespace

void AddConcepts() {
  AddConceptRows();
  AddPolicyVariables(2025, 1'423'500, 200'000);
  AddConceptGroupings();
  Add(CEQ::Record.fields(),
      {{"1000", "SUEL"}, {"1010", "TRAN"}, {"1100", "HED"}, {"1110", "HEN"}, {"2100", "RETE"}});
}

void CreateTrialDatabase() {
  // Opened before the tables are created and committed after the last row, so an exception on the
  // way leaves without reaching Commit.
  Transaction transaction;
  // Only these two tables exist here, which is why the groupings and the CEQ rows of AddConcepts
  // are not added.
  Database::Current().Create(CPT::Record);
  Database::Current().Create(CVR::Record);
  AddConceptRows();
  // Against the 2025 call in AddConcepts, 8 of the 15 variables change: the minimum wage, the
  // transport allowance, three ceilings and three starting dates.
  AddPolicyVariables(2026, 1'550'000, 220'000);
  transaction.Commit();
}

}  // namespace nomina::sample
