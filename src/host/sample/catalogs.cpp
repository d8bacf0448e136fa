#include "siblings/kd80/catalogs.h"

#include "host/sample/sample.h"

namespace nomina::sample {

void AddCatalogs() {
  Add({TMT::COD_MOTIVO, TMT::MOTIVO},
      {
          {"01", "Ingreso a la compañía"},
          {"02", "Ajuste anual por inflación"},
          {"03", "Promoción o ascenso"},
          {"04", "Nivelación salarial"},
          {"05", "Convención colectiva"},
          {"06", "Méritos según la evaluación de desempeño"},
          {"07", "Cambio de jornada"},
      });
  Add({MND::MONEDA, MND::DESCRIPCION, MND::INDECONOMICO},
      {
          {"COP", "Peso colombiano", "0"},
          {"DTF", "Tasa de depósitos", "1"},
          {"EUR", "Euro", "0"},
          {"IPC", "Índice de precios", "1"},
          {"USD", "Dólar de EE. UU.", "0"},
      });
  Add({MNDC::ORIGEN, MNDC::FECHA, MNDC::DESTINO, MNDC::TASA, MNDC::TASAPROY},
      {
          {"COP", Day(2026, 1, 2), "USD", 0.0002439024, 0.000241},
          {"COP", Day(2026, 7, 1), "USD", 0.0002386635, 0.000238},
          {"DTF", Day(2026, 1, 2), "DTF", 8.95, 8.5},
          {"EUR", Day(2026, 1, 2), "COP", 4512.35, 4550.0},
          {"IPC", Day(2026, 1, 2), "IPC", 5.1, 4.4},
          {"USD", Day(2026, 1, 2), "COP", 4100.0, 4150.0},
          {"USD", Day(2026, 4, 1), "COP", 4163.27, 4175.0},
          {"USD", Day(2026, 7, 1), "COP", 4190.0, 4200.0},
      });
}

}  // namespace nomina::sample
