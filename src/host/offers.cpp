/*
 * Builds the table of screens that the host can open, grouped by menu, with the steps to take
 * before each. Needs run in the order listed, and pass on what they find through table buffers and
 * global variables, where the screen or the next need can read it. Changing the order of a
 * screen's needs can therefore change what it opens on.
 */
#include "host/offers.h"

#include "host/employee_needs.h"
#include "host/needs.h"
#include "module/qvco2.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/groupings.h"
#include "siblings/kd80/tax_tables.h"

namespace nomina {
namespace {

std::vector<Offer> Catalogs() {
  return {
      {"CO2:BRWTMT", "&Motivos de Cambio"},
      {"CO2:BRWFNC", "&Fondos de Cesantías"},
      {"CO2:BRWCPC", "&Calendario Contable"},
      {"CO2:BRWMND", "M&onedas y Tasas de Cambio"},
      {"CO2:SLCMND", "Consulta de Mone&das"},
      {"CO2:FRMMNDC", "", {ParentFrom(CO2::SLCMND, MNDC::Origin)}},
  };
}

// FRMCAD adds a row, so ParentFrom gives it the key of the chosen grouping. SLCCAD and DUPCAD
// start from the grouping itself, for which RowFrom is enough.
std::vector<Offer> Concepts() {
  return {
      {"CO2:SLCCPT", "&Conceptos"},
      {"QVCO2:WNDQCVR", "&Variables por Política"},
      {"CO2:BRWCEQ", "Conceptos &Equivalentes"},
      {"CO2:BRWAGC", "&Agrupaciones de Conceptos"},
      {"CO2:FRMCAD", "", {ParentFrom(CO2::BRWAGC, CAD::Grouping)}},
      {"QVCO2:SLCCAD", "", {RowFrom(CO2::BRWAGC)}},
      {"QVCO2:DUPCAD", "", {RowFrom(CO2::BRWAGC)}},
  };
}

// AskForPayroll already has the shape of a need. SelectAgreement returns nothing, so RowFrom wraps
// it and tells a choice from a cancel.
std::vector<Offer> EmployeeLookups() {
  return {
      {"CO2:SLCEMP", "Consulta &General"},
      {"CO2:SLCEMPI", "Por &Documento de Identidad"},
      {"CO2:SLCEMPN", "Por &Nómina", {AskForPayroll}},
      {"CO2:SLCEMP_NOM", "Por Nómina y &Apellido", {AskForPayroll}},
      {"CO2:SLCEMPV", "Por &Convenio", {RowFrom(SelectAgreement)}},
  };
}

std::vector<Offer> TaxTables() {
  return {
      {"CO2:BRWIMP", "Tablas de &Impuestos"},
      {"CO2:FRMTIM", "", {ParentFrom(CO2::BRWIMP, TIM::Class)}},
      {"QVCO2:WNDUPCTI", "", {RowFrom(CO2::BRWIMP)}},
      {"CO2:BRWTAG", "Tablas de &Antigüedad"},
      {"CO2:FRMTAG", "", {ParentFrom(CO2::BRWTAG, TAG::Class)}},
  };
}

// One look-up serves two levels. For FRMAGD, ParentFrom fetches the grouping chosen in SLCAGR; for
// FRMOGR it fetches the value in the second list. If the grouping has no values there is nothing
// to fetch, and FRMOGR doesn't open.
std::vector<Offer> Groupings() {
  return {
      {"CO2:BRWAGR", "Agrupaciones por &Dato"},
      {"CO2:BRWAGR_EMP", "A&grupaciones de Empleados"},
      {"CO2:BRWASO", "&Asociaciones"},
      {"CO2:BRWASO_EMP", "Asociaciones de &Empleados"},
      {"CO2:FRMAGD", "", {ParentFrom(CO2::SLCAGR, AGD::Grouping)}},
      {"CO2:FRMOGR", "", {ParentFrom(CO2::SLCAGR, OGR::GroupingValue)}},
      {"CO2:FRMASC", "", {ParentFrom(CO2::BRWASO, ASCP::Association)}},
      {"CO2:FRMASE", "", {ParentFrom(CO2::BRWASO, ASE::AssociationConcept)}},
  };
}

std::vector<Offer> EmployeeHistory() {
  // Saved without its browse, a salary would not be linked, nor a template get its components.
  constexpr bool kOnlyViews = true;
  // Copied into the entries below. A copy holds the question and not an answer, so each screen
  // asks anew.
  const Need employee = RowFrom(CO2::SLCEMP);
  // Where two needs stand together, the employee comes first, so that it is in its buffer when the
  // second look-up opens. The entries with kOnlyViews get a request to view even if the user may
  // insert.
  return {
      {"CO2:BRWHSL", "Historia &Salarial"},
      {"QVCO2:BRWEMPH", "Histórico de &Docentes", {employee}},
      {"QVCO2:BRWEMPB", "Plantillas de &Beneficios", {employee}},
      {"QVCO2:BRWEMPB_I", "Plantillas de &Indicadores", {employee}},
      {"CO2:FRMHSL", "", {RowFrom(CO2::BRWHSL)}, kOnlyViews},
      {"QVCO2:FRMEMPH", "", {ParentFrom(CO2::SLCEMP, EMPH::Employee)}},
      {"QVCO2:FRMEMPM", "", {employee, ParentFrom(QVCO2::BRWEMPH, EMPM::Period)}},
      {"QVCO2:FRMEMPB", "", {employee, RowFrom(QVCO2::BRWEMPB)}, kOnlyViews},
      {"QVCO2:FRMEMPC", "", {employee, ParentFrom(QVCO2::BRWEMPB, EMPC::Template)}},
      {"QVCO2:FRMEMPB_I", "", {employee, RowFrom(QVCO2::BRWEMPB_I)}, kOnlyViews},
      {"QVCO2:FRMEMPC_I", "", {employee, ParentFrom(QVCO2::BRWEMPB_I, EMPC::Template)}},
  };
}

// Asks the user nothing and can't be cancelled. It takes the shape of a need so that the
// parameters are read before FRMINC opens.
bool CompanyParameters() {
  ReadCompanyParameters();
  return true;
}

bool IncapacitatedEmployee() {
  // RowFrom only builds the need; the second pair of parentheses runs it. A cancel leaves
  // INE::EMPLEADO as it was.
  if (!RowFrom(CO2::SLCEMP)()) return false;
  INE::EMPLEADO = EMP::EMPLEADO;
  return true;
}

// The loan form doesn't say which kind it wants: it must not get the kind of the last screen used.
bool AnyKindOfPolicy() {
  GLO::TIPOPLT.clear();
  return true;
}

// CO2:BRWINC stands here twice, and the order counts: opened by name, it takes the first entry,
// which asks for no employee. The second is reached from its menu choice alone.
std::vector<Offer> Classes() {
  return {
      {"CO2:BRWAPT", "Clases de &Ausencias"},
      {"CO2:BRWINC", "Tipos de &Incapacidad"},
      {"CO2:BRWINC", "&Tipos de Incapacidad de un Empleado", {IncapacitatedEmployee}},
      {"CO2:FRMINC", "", {CompanyParameters}},
      {"CO2:BRWEMB", "Clases de &Embargo"},
      {"CO2:BRWCMP", "Clases de &Préstamos", {AnyKindOfPolicy}},
      {"CO2:BRWNGP", "Causas de &Negación de Préstamos"},
  };
}

std::vector<Offer> Certificates() {
  return {
      {"CO2:BRWLGJ", "&Definición de Informes"},
      {"CO2:SLCLGJRET", "Informes de &Certificados"},
      {"CO2:SLCLGJCOL", "Informes C&olumnarios"},
      {"CO2:SLCLGJRPT", "Informes de &Reporteador"},
      {"CO2:SLGJGJGEN", "Informes &General"},
      {"QVCO2:DUPCERINGRET", "D&uplicación de Certificados", {RowFrom(CO2::SLCLGJRET)}},
      {"CO2:FRMCRG", "", {ParentFrom(CO2::SLGJGJGEN, CRG::Definition)}},
  };
}

}  // namespace

const std::vector<SubsystemMenu>& SubsystemMenus() {
  // Built on the first call and kept until the program ends. The menu choices hold references to
  // these offers, so the table must not be rebuilt or changed while a window is open.
  static const std::vector<SubsystemMenu> menus{
      {"&Catálogos", Catalogs()}, {"C&onceptos", Concepts()},     {"&Empleados", EmployeeLookups()},
      {"&Tablas", TaxTables()},   {"A&grupaciones", Groupings()}, {"&Historia", EmployeeHistory()},
      {"C&lases", Classes()},     {"&Informes", Certificates()},
  };
  return menus;
}

}  // namespace nomina
