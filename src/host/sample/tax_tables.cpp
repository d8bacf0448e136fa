/*
 * Fills the tax and seniority tables, each as a table of classes followed by a table of bands. A
 * band row begins with the code of its class, and its next two values are its limits. The class
 * rows also hold the captions for what the bands' value columns mean in that class.
 */
#include "siblings/kd80/tax_tables.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddTaxTables() {
  Add({CTI::CLASE_TIMP, CTI::DESCRIPCION, CTI::DESC01, CTI::DESC02, CTI::DES_C_C01},
      {
          {"FS", "Fondo de solidaridad", "Solidaridad %", "Subsistencia %", "Unidad"},
          {"IN", "Días de incapacidad", "Porcentaje", "", "A cargo de"},
          {"RF", "Retención en fuente", "Tarifa %", "Impuesto base", "Unidad"},
      });
  // FS and RF bands share their limits (16 ends one and begins the next), while IN bands count
  // whole days and don't: 1 to 2, then 3 to 90. In RF the second value is about the tax built up
  // by the bands below: (150 - 95) x 19% is 10.45, kept as 10, and 10 + (360 - 150) x 28% is 68.8,
  // kept as 69. A changed rate or limit therefore alters the bands after it.
  Add({TIM::CLASE_TIMP, TIM::LIMITE_INF, TIM::LIMITE_SUP, TIM::VAR_IMP_01, TIM::VAR_IMP_02,
       TIM::CAMPO_IMP_01},
      {
          {"FS", 4, 16, 0.5, 0.5, "Salarios mínimos"},
          {"FS", 16, 17, 0.5, 0.7, "Salarios mínimos"},
          {"FS", 17, 18, 0.5, 0.9, "Salarios mínimos"},
          {"FS", 18, 19, 0.5, 1.1, "Salarios mínimos"},
          {"FS", 19, 20, 0.5, 1.3, "Salarios mínimos"},
          {"FS", 20, 25, 0.5, 1.5, "Salarios mínimos"},
          {"IN", 1, 2, 66.67, 0, "Empleador"},
          {"IN", 3, 90, 66.67, 0, "EPS"},
          {"IN", 91, 180, 50, 0, "EPS"},
          {"IN", 181, 540, 50, 0, "Fondo de pensiones"},
          {"RF", 0, 95, 0, 0, "UVT"},
          {"RF", 95, 150, 19, 0, "UVT"},
          {"RF", 150, 360, 28, 10, "UVT"},
          {"RF", 360, 640, 33, 69, "UVT"},
          {"RF", 640, 945, 35, 162, "UVT"},
          {"RF", 945, 2300, 37, 268, "UVT"},
          {"RF", 2300, 999999, 39, 770, "UVT"},
      });
  Add(CTA::Record.fields(),
      {{"PA", "Prima de antigüedad"}, {"QU", "Quinquenios"}, {"VA", "Vacaciones extra"}});
  Add(TAG::Record.fields(),
      {
          {"PA", 0, 2, 0, "N"},
          {"PA", 2, 5, 3.5, "P"},
          {"PA", 5, 10, 6, "P"},
          {"PA", 10, 50, 10, "P"},
          {"QU", 5, 10, 1500000, "V"},
          {"QU", 10, 15, 2800000, "V"},
          {"VA", 5, 10, 2, "D"},
          {"VA", 10, 50, 5, "D"},
      });
}

}  // namespace nomina::sample
