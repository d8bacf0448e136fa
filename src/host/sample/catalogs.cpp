/*
 * Fills small lookup tables whose codes other sample rows can cite, such as the raise reasons and
 * the DTF currency. AddCatalogs is the one entry point: it runs the two helpers, the accounting
 * one once per year, and then adds its own rows. Values match the field list above them by
 * position, so a field added in the middle shifts the meaning of every row below it.
 */
#include "siblings/kd80/catalogs.h"

#include <array>

#include "host/sample/sample.h"
#include "platform/values/text.h"
#include "siblings/kd80/third_parties.h"

namespace nomina::sample {
namespace {

void AddSeveranceFunds() {
  Add({PRO::CODIGO, PRO::NOMBRE},
      {
          {"800100201", "Cesantías del Páramo S.A."},
          {"800100202", "Administradora Buen Mañana S.A."},
          {"830400117", "Fondo Público de Ahorro y Vivienda"},
          {"860200345", "Cooperativa Ñandú"},
          {"890300512", "Álamo Seguros de Vida"},
      });
  // The last value repeats a code from the PRO rows above. Fund 04 has no such row and leaves it
  // empty.
  Add(FNC::Record.fields(),
      {
          {"01", "Cesantías del Páramo", "PILA", "800100201"},
          {"02", "Buen Mañana", "SOI", "800100202"},
          {"03", "Fondo Público de Ahorro", "FNA", "830400117"},
          {"04", "Fondo propio de la compañía", "FCPRO", ""},
      });
}

void AddAccountingYear(int year) {
  constexpr std::array kMonths{
      "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  int month = 0;
  for (const std::string name : kMonths) {
    ++month;
    // A month ends the day before the next one starts, which also covers leap years: for February
    // 2026, 1 March less one day gives 28 February. December has to step to January of the
    // following year, as there is no month 13.
    const Date next = month == 12 ? Day(year + 1, 1, 1) : Day(year, month + 1, 1);
    Add(CPC::Record.fields(),
        {{kCompany, year, ZeroPad(month, 2), name + " " + std::to_string(year), Day(year, month, 1),
          Date{next.day_number - 1}, month % 3 == 0 ? 5 : 4, 24, 30, 1}});
  }
}

}  // namespace

void AddCatalogs() {
  AddSeveranceFunds();
  // Read once, so that the two years stay consecutive even if the clock passes into a new year
  // between the calls.
  const int this_year = Date::Today().calendar().year;
  AddAccountingYear(this_year - 1);
  AddAccountingYear(this_year);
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
  // COP and USD rows of the same date hold inverse rates, so change them together: 1 / 4190 gives
  // the 0.0002386635 of 1 July.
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
