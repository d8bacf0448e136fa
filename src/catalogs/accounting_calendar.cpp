// The accounting periods of the user's company.
#include "catalogs/screens.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/values/text.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// The range takes the company from a function, so it is looked up when the list asks for it and
// not when the declaration is built. The company also has a column of its own.
ListDeclaration Periods() {
  return {
      .table = CPC::Record,
      .status = "Consultando el Calendario Contable",
      .range = {CPC::COMPANIA, [] { return GLO::CIAUSR; }},
      .orders =
          {
              {"Año/Mes", CPC::CPCLLAVE, Locator("Año :", CPC::ANO, "@n4").Tip("Año de Proceso")},
          },
      .columns =
          {
              {"Año", CPC::ANO, "@n4"},
              {"Mes", CPC::MES, "@s2"},
              {"Descripción", CPC::NOMPERIODO, "@s15"},
              {"Fecha Inicial", CPC::FECHAINI, "@d6."},
              {"Fecha Final", CPC::FECHAFIN, "@d6."},
              {"Semanas del Mes", CPC::N_SEMANAS, "@n2"},
              {"Compañía", CPC::COMPANIA, "@s2"},
          },
      .form = CO2::FRMCPC,
  };
}

void ApplyCurrentYearFilter(WindowManager& window) {
  // Without a setting the value is "N" and the list shows the periods of all years.
  const std::string setting =
      LEERVSV("CPCXAnoAct", 0, "Filtra el CPC por el año actual", "Alfanumerica", "N");
  if (!SameText(setting, "S")) return;
  const std::string year = std::to_string(Date::Today().calendar().year);
  // Only rows of the user's company and of this year by the machine's date pass. Both values go
  // through FNSQLFMT to become SQL literals, so they must not be joined in as plain text.
  ListOf(window).Restrict(
      " COMPANIA = " + FNSQLFMT(GLO::CIAUSR) + " AND " + " ANO = " + FNSQLFMT(year));
}

// A new period is always of the user's company, and so is one that has none.
bool SettleCompany(Request request) {
  // A record that is only viewed is left as it is, even with a blank company. One that has another
  // company keeps it when it is changed.
  if (request == InsertRecord || (request != ViewRecord && CPC::COMPANIA.blank())) {
    CPC::COMPANIA = GLO::CIAUSR;
  }
  // Nothing is refused here; the step only fills in the company.
  return true;
}

// The company is shown but can't be typed, because SettleCompany has already set it by the rule
// above.
Items PeriodEntries() {
  return {
      Display("Compania :", CPC::COMPANIA, "@s2"),
      Entry("Año :", CPC::ANO, "@n4").Status("Año de Proceso"),
      Entry("Mes :", CPC::MES, "@s2").Status("Mes de Proceso"),
      Entry("Descripción :", CPC::NOMPERIODO, "@s15"),
      Entry("Fecha Inicial :", CPC::FECHAINI, "@d6.")
          .Status("Fecha Inicial")
          .Then({CalendarButton("?Button4")}),
      Entry("Fecha Final :", CPC::FECHAFIN, "@d6.")
          .Status("Fecha Final")
          .Then({CalendarButton("?Button5")}),
      Entry("# Semanas del Mes :", CPC::N_SEMANAS, "@n2").Status("Semanas del Mes"),
      Entry("Dias Produccion :", CPC::D_P, "@n6.2").Status("Dias de Produccion"),
      Entry("Dias Normales :", CPC::D_N, "@n6.2").Status("Dias Normales"),
      Entry("Semana del Mes :", CPC::N_SEM, "@n2").Status("Semanas del Mes"),
  };
}

}  // namespace

void CO2::BRWCPC() {
  RunBrowse({
      .security_name = "Co2:BrwCPC",
      .title = "Calendario Contable",
      .status = "Consultando el calendario Contable",
      .body = {List(Periods())},
      .opened = ApplyCurrentYearFilter,
  });
}

void CO2::FRMCPC() {
  RunForm({
      .security_name = "Co2:FrmCPC",
      .title = "Registro del Calendario Contable",
      .status = "Registrando Calendario Contable",
      .table = CPC::Record,
      .prepare = SettleCompany,
      .body = {Tab("General", PeriodEntries())},
      .cancel_caption = "Cancelar ",
  });
}

}  // namespace nomina
