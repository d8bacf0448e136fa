// Groupings of employees, their values, and the employees that have each value.
#include "frame/browse.h"
#include "frame/form.h"
#include "groupings/members.h"
#include "groupings/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/groupings.h"

namespace nomina {
namespace {

// Other modules keep groupings of other things in the same tables.
constexpr const char* kOfEmployees = "E";

// Each of these tips serves both a list's locator and the matching entry on a form.
constexpr const char* kGroupingTip = "Código de la Agrupación";
constexpr const char* kValueTip = "Código del Dato";
constexpr const char* kMemberTip = "Código del Empleado/Código del Oficio";

// The range holds the list to rows whose AGR::Tipo is "E", so what other modules keep in the table
// stays out of it. The caller supplies the update form: the browses pass FRMAGR, and the look-up
// passes an empty procedure.
ListDeclaration Groupings(Procedure form) {
  return {
      .table = AGR::Record,
      .status = "Agrupaciones",
      .range = {AGR::Tipo, [] { return kOfEmployees; }},
      .orders = {{"Agrupaciónes", AGR::AGRLLAVE,
                  Locator("Agrupación :", AGR::AGRUPACION, "@s20").Tip(kGroupingTip)}},
      .columns = {{"Agrupación", AGR::AGRUPACION, "@s20"},
                  {"Descripción", AGR::DESCRIPCION, "@s30"}},
      .form = std::move(form),
  };
}

// The range is the relation to the grouping, so the list follows the row that is current in the
// first list. Its captions use the letters n, a and o as accelerators, and those of Employees()
// use t, m and r, so that the two sets don't clash in one window.
ListDeclaration Values(Procedure form, std::string prompt = "Dato :") {
  return {
      .number = 2,
      .table = AGD::Record,
      .status = "Datos de la agrupación",
      .range = AGD::Grouping,
      .orders = {{"Dato", AGD::AGDLLAVE,
                  Locator(std::move(prompt), AGD::DATO, "@s20").Tip(kValueTip)}},
      .columns = {{"Dato", AGD::DATO, "@s20"}, {"Descripción", AGD::DESCRIPCION, "@s30"}},
      .form = std::move(form),
      .captions = {"I&nsertar", "C&ambiar", "B&orrar"},
  };
}

// Besides the code, the columns come from the EMP buffer and not from OGR. That is why each_row
// reads the employee of every row first; without it they would show whichever employee was read
// last.
ListDeclaration Employees() {
  return {
      .number = 3,
      .table = OGR::Record,
      .status = "Empleados del dato",
      .range = OGR::GroupingValue,
      .orders = {{.key = OGR::OGRLLAVE2,
                  .locator = Locator("Empleado :", OGR::OFICIO, "@s12").Tip(kMemberTip)}},
      .each_row = [] { ReadEmployee(OGR::OFICIO); },
      .columns =
          {
              {"Empleado", OGR::OFICIO, "@s12"},
              NameColumn("Nombre"),
              StatusColumn(),
              {"Ingreso", EMP::F_INGRESO, "@d6."},
              PayrollColumn(),
              {"Contrato", EMP::TP_CONTR, "@s2"},
          },
      .form = CO2::FRMOGR,
      .captions = {"Inser&tar", "Ca&mbiar", "Bo&rrar"},
  };
}

// The type has no entry here, because FRMAGR sets it itself.
Item GroupingTab() {
  return Tab("Agrupaciones",
             {
                 Entry("Agrupación :", AGR::AGRUPACION, "@s20").Tip(kGroupingTip),
                 Entry("Descripción :", AGR::DESCRIPCION, "@s30").Tip("Nombre de la Agrupación"),
             });
}

// The grouping is read-only, as it comes from the parent row. The description beside it belongs to
// AGR, another table, and shows the right text only because FRMAGD reads that row when it opens.
Item ValueTab() {
  return Tab(
      "Datos de Agrupación",
      {
          Entry("Agrupación :", AGD::AGRUPACION, "@s20")
              .ReadOnly()
              .Then({Display(AGR::DESCRIPCION, "@s30")}),
          Entry("Dato :", AGD::DATO, "@s20").Tip(kValueTip),
          Entry("Descripción :", AGD::DESCRIPCION, "@s30").Tip("Descripción del Dato"),
      });
}

// Grouping and value come from the parent, so the employee is the one thing to type. The name
// beside it is a variable that TakeMemberName fills, not a field of the row.
Item EmployeeTab() {
  return Tab(
      "General",
      {
          Entry("Agrupación :", OGR::AGRUPACION, "@s20").ReadOnly(),
          Entry("Dato :", OGR::DATO, "@s20").ReadOnly(),
          MemberEntry(OGR::OFICIO, "@s12").Tip(kMemberTip).Then({MemberName("@s30")}),
      });
}

}  // namespace

void CO2::BRWAGR() {
  RunBrowse({
      .security_name = "Co2:BrwAGR",
      .title = "Consulta de Agrupaciones por Dato",
      .body = {Line({List(Groupings(FRMAGR)), List(Values(FRMAGD))})},
  });
}

// With empty procedures for forms, the lists only serve to choose. The host runs this screen to
// pick the parent of a new value or of a new employee row.
void CO2::SLCAGR() {
  RunBrowse({
      .security_name = "Co2:SlcAGR",
      .help_name = "Co2:BrwAGR",  // The browse's, which it copies.
      .title = "Consulta de Agrupaciones por Dato",
      .body = {Line({List(Groupings({})), List(Values({}))})},
  });
}

// ThreeLevels shows each list's status text as the title of a frame and clears the tab of its
// first order, so the tab texts given above don't appear in this window.
void CO2::BRWAGR_EMP() {
  RunBrowse({
      .security_name = "Co2:BrwAGR_EMP",
      .title = "Consulta de Agrupaciones de Empleados",
      .body = {ThreeLevels(
          "Agrupación de Empleados", Groupings(FRMAGR), Values(FRMAGD, "Dato:"), Employees())},
  });
}

// A grouping saved without the type would fall outside the range of Groupings() and vanish from
// these lists.
void CO2::FRMAGR() {
  AGR::Tipo = kOfEmployees;  // Before the audit trail looks: the type is no change of the user's.
  RunForm({
      .security_name = "Co2:FrmAGR",
      .title = "Registro de Agrupaciones",
      .table = AGR::Record,
      .body = {GroupingTab()},
  });
}

// The AGD row holds just the grouping's code, so its parent is read by that code for the
// description that ValueTab displays.
void CO2::FRMAGD() {
  RunForm({
      .security_name = "Co2:FrmAGD",
      .title = "Registro Datos de Agrupación",
      .table = AGD::Record,
      .body = {ValueTab()},
      .opened = [](WindowManager&) { Find(AGR::AGRLLAVE, {AGD::AGRUPACION}); },
  });
}

// The name is taken on opening so that an existing row shows it before the entry is touched. On a
// new row the code is blank, and the same call clears the name left by the last form.
void CO2::FRMOGR() {
  RunForm({
      .security_name = "Co2:FrmOGR",
      .title = "Registro Empleados por Agrupación",
      .table = OGR::Record,
      .defaults = [] { OGR::TIPO = kOfEmployees; },
      .body = {EmployeeTab()},
      .opened = [](WindowManager&) { TakeMemberName(OGR::OFICIO); },
  });
}

}  // namespace nomina
