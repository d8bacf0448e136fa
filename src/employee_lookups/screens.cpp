/*
 * Declares the employee look-ups and the rule by which an entry field uses the general one. Each
 * screen fills an EmployeeLookup from the shared sort orders and column sets, then hands it to
 * RunEmployeeLookup, which does the rest. The builders of the general look-up take a table, so
 * that one declaration serves both EMP and its alias A_EMP. Callers pass the payroll and the
 * classification through globals, which must be set before a screen is opened.
 */
#include "employee_lookups/screens.h"

#include <utility>

#include "employee_lookups/lookup.h"
#include "employee_lookups/visibility.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

// The key and the locator are both tied to the given table, as in the two orders below, so that a
// list over the alias never moves by the fields of EMP.
SortOrder ByCode(const Table& table = EMP::Record) {
  return {"Por Empleado", Key{table, EMP::EMPLLAVE},
          Locator("Empleado :", In(table, EMP::EMPLEADO), "@s20").Status("Código Empleado")};
}

SortOrder BySurname(const Table& table = EMP::Record) {
  return {"Por Apellido", Key{table, EMP::EMPLLAVE5},
          Locator("Apellido :", In(table, EMP::APELLIDO), "@s25").Status("Apellido")};
}

// The prompt is a parameter because SLCEMPI uses a shorter one.
SortOrder ByDocument(const Table& table = EMP::Record,
                     std::string prompt = "Documento de Identidad :") {
  return {"Por Documento", Key{table, EMP::EMPLLAVE7},
          Locator(std::move(prompt), In(table, EMP::DOCTO_IDENT), "@s20")
              .Status("Documento de Identidad")};
}

// Keeps the name and locator of BySurname but swaps in a key of EMP, with a range on the payroll
// class. The range doesn't cover the payroll type, so the look-up still needs PayrollCondition.
SortOrder BySurnameInPayrollClass() {
  SortOrder order = BySurname();
  order.key = EMP::EMPLLAVE2;
  order.range = {EMP::CLASE_NOM, [] { return GLO::CLASE_NOM; }};
  return order;
}

// The text is built at the call, so a later change of the globals doesn't alter a condition
// already made.
std::string PayrollCondition() {
  return "CLASE_NOM = " + FNSQLFMT(GLO::CLASE_NOM) + " AND TIPO_NOM = " + FNSQLFMT(GLO::TIPO_NOM);
}

// The payroll of the condition, as the globals held it when the look-up opened.
std::vector<Range::Bound> Payroll() {
  // These two fields must stay the ones tested by PayrollCondition, or the primed buffer would
  // describe another payroll than the rows.
  return {{EMP::TIPO_NOM, [type = GLO::TIPO_NOM] { return type; }},
          {EMP::CLASE_NOM, [kind = GLO::CLASE_NOM] { return kind; }}};
}

// The columns that most of the lists start with, and then the others.
std::vector<Column> UsualColumnsAnd(const std::vector<Column>& others,
                                    const Table& table = EMP::Record) {
  std::vector<Column> columns{
      {"Empleado", In(table, EMP::EMPLEADO), "@s20"},
      NameColumn(table),
      {"Documento de Identidad", In(table, EMP::DOCTO_IDENT), "@s20"},
      {"Antiguedad", In(table, EMP::F_ANTIGUEDAD), "@d6.", "Fechas"},
      {"Ingreso", In(table, EMP::F_INGRESO), "@d6.", "Fechas"},
      {"Estado", In(table, EMP::ESTADO), "@s1"},
  };
  for (Column column : others) {
    // Callers write their columns with fields of EMP, and this moves them to the table listed.
    // Each one must therefore read a field: a computed column has none to move.
    column.value = In(table, column.value.field().value());
    columns.push_back(std::move(column));
  }
  return columns;
}

// True for EMP itself and false for the alias, whose look-up leaves out the division both as a
// column and in the details.
bool ShowsDivision(const Table& table) { return &table == &EMP::Record; }

std::vector<Column> GeneralColumns(const Table& table) {
  // Nineteen columns follow the six usual ones, so EMP shows 25 and the alias 24. A column
  // inserted or removed shifts the place of those after it.
  std::vector<Column> columns{
      {"Tipo de Nómina", EMP::TIPO_NOM, "@s2", "Nomina"},
      {"Clase de Nómina", EMP::CLASE_NOM, "@s2", "Nomina"},
      {"Division", EMP::DIVISION, "@s20"},
      {"Area", EMP::AREA, "@s20"},
      {"Oficio", EMP::OFICIO, "@s12"},
      {"Departamento", EMP::DPTO, "@s20"},
      {"Centro de Costo", EMP::CCOSTO, "@s20"},
      {"Grupo", EMP::GRUPO, "@s16"},
      {"Subgrupo", EMP::SUBGRUPO, "@s16"},
      {"Ubicacion Geografica", EMP::UBICACION, "@s16"},
      {"Seccion", EMP::SECCION, "@s16"},
      {"Clase de Empleado", EMP::CLASE_EMP, "@s20"},
      {"Nivel", EMP::NIVEL, "@s16"},
      {"Seccion", EMP::SECCION, "@s16"},  // Twice: readers of the export count on the places.
      {"Sucursal", EMP::SUC_CIA, "@s16"},
      {"Jornada", EMP::JORNADA, "@s1"},
      {"Horas por Jornada", EMP::N_HRS_P, "@n6.2"},
      {"Fecha de Nacimiento", EMP::F_NACE, "@d6."},
      {"Sexo", EMP::SEXO, "@s1"},
  };
  if (!ShowsDivision(table)) {
    // The match is on the heading, so renaming that column above would bring it back for the
    // alias.
    std::erase_if(columns, [](const Column& column) { return column.heading == "Division"; });
  }
  return UsualColumnsAnd(columns, table);
}

// A blank date gives 0 rather than a count from day zero. Otherwise the days are divided by a
// plain 365: 730 days give 2, and 912 days give about 2.50. Leap days are not evened out, so ten
// calendar years, 3652 days, show as 10.01. A future date gives a negative number.
double YearsSince(Date date) {
  return date.blank() ? 0 : (Date::Today().day_number - date.day_number) / 365.0;
}

Items GeneralDetails(const Table& table) {
  const auto code = [&](std::string prompt, const Field& field) -> Item {
    return Display(std::move(prompt), In(table, field), "@s20").Width(14);
  };
  // Runs when the value is shown, not here, and so follows the row in the buffer. It holds the
  // table by reference, so the table must outlive this call, as the shared records do.
  const auto years = [&table] { return YearsSince(In(table, EMP::F_ANTIGUEDAD).Get().date()); };

  Items placement{code("Sucursal :", EMP::SUC_CIA), code("Depto :", EMP::DPTO),
                  code("Clase Empleado", EMP::CLASE_EMP)};
  // For EMP the division goes first, making four entries in the stack; the alias has three.
  if (ShowsDivision(table)) placement.insert(placement.begin(), code("Division :", EMP::DIVISION));
  Item structure = Line({
      Stack({code("Oficio", EMP::OFICIO), code("Grupo :", EMP::GRUPO),
             code("Ccosto :", EMP::CCOSTO)}),
      Stack({code("Nivel", EMP::NIVEL), code("Subgrupo :", EMP::SUBGRUPO),
             code("Seccion :", EMP::SECCION)}),
      Stack({code("Ubicacion :", EMP::UBICACION), code("Area :", EMP::AREA),
             Display("Años de Antiguedad :", years, "@n7.2").Named("?LOC:ANOS")}),
  });
  return {Stack(std::move(placement)), Group("Estructura Administrativa", {std::move(structure)})};
}

// Takes the classification as arguments and reads no globals itself, so that RunGeneralLookup can
// clear them while GeneralEmployeeLookup leaves them alone.
EmployeeLookup GeneralLookup(std::string security_name, const Table& table,
                             std::string variable_prefix, std::string help_name,
                             const std::string& classification, const std::string& value) {
  std::string title = "Consulta de Empleados General";
  // With classification AREA and value 10, the title ends in "- AREA DESDE 10"; with a blank
  // classification it stays plain.
  if (!classification.empty()) title += " Clasificda - " + classification + " DESDE " + value;

  return {
      .security_name = std::move(security_name),
      .help_name = std::move(help_name),
      .title = std::move(title),
      .table = table,
      .variable_prefix = std::move(variable_prefix),
      .condition = ClassificationCondition(classification, value),
      .orders = {ByCode(table), BySurname(table), ByDocument(table)},
      .columns = GeneralColumns(table),
      .below = GeneralDetails(table),
      .photo = Photo::WithDefault,
      .secured_controls = {"?Query", In(table, EMP::EMPLEADO), In(table, EMP::APELLIDO),
                           In(table, EMP::DOCTO_IDENT), "?ZetExportar", "?Close", "?Help",
                           "?Select:2"},
  };
}

void RunGeneralLookup(std::string security_name, const Table& table, std::string variable_prefix,
                      std::string help_name = {}) {
  // Taken at once, so that a look-up opened beside this one doesn't inherit them.
  const std::string classification{Clip(std::exchange(GLO::CLASIFICAEMP, {}))};
  // The exchange empties the global, so it can be read just once; from here on the local copies
  // are the only source.
  const std::string value{Clip(std::exchange(GLO::DESDEEMP, {}))};
  RunEmployeeLookup(GeneralLookup(std::move(security_name), table, std::move(variable_prefix),
                                  std::move(help_name), classification, value));
}

// Reads the globals without clearing them, since this look-up is only tested and SLCEMP may still
// need them. The other arguments must match those of SLCEMP, or the test and the window would
// disagree about which employees are listed.
EmployeeLookup GeneralEmployeeLookup() {
  return GeneralLookup("co2:SlcEMP", EMP::Record, "Emp", {}, std::string{Clip(GLO::CLASIFICAEMP)},
                       std::string{Clip(GLO::DESDEEMP)});
}

}  // namespace

// The look-up is rebuilt at each test, so the verdict follows the current classification and
// settings. It concerns the employee in the EMP buffer, who must have been read beforehand.
LookupRule EmployeeCodeLookup(std::string button) {
  return {
      .key = EMP::EMPLLAVE,
      .select = CO2::SLCEMP,
      .button = std::move(button),
      .offered = [] { return Lists(GeneralEmployeeLookup()); },
  };
}

// The security name, table and prefix are repeated in GeneralEmployeeLookup and have to change
// together.
void CO2::SLCEMP() { RunGeneralLookup("co2:SlcEMP", EMP::Record, "Emp"); }

// The same window as the general look-up's, and so the same help.
void CO2::SLCA_EMP() { RunGeneralLookup("co2:SlcA_EMP", A_EMP::Record, "A_EMP", "co2:SlcEMP"); }

// The payroll shown above the list is captured by value, like the condition and the primed bounds,
// so the heading goes on matching the rows if the globals change while the window is open.
void CO2::SLCEMP_NOM() {
  RunEmployeeLookup({
      .security_name = "Co2:SlcEMP_NOM",
      .title = "Consulta de Empleados por Nómina Apellido",
      .query_family = "Co2:SlcEMP_NOM",
      .condition = PayrollCondition(),
      .primed = Payroll(),
      .above = {Line({
          Display(
              "Tipo de Nómina :", [type = GLO::TIPO_NOM] { return type; }, "@s2")
              .Named("?GLO:TIPO_NOM"),
          Display(
              "Clase de Nómina :", [kind = GLO::CLASE_NOM] { return kind; }, "@s2")
              .Named("?GLO:CLASE_NOM"),
      })},
      .orders = {BySurnameInPayrollClass()},
      .columns =
          {
              {"Empleado", EMP::EMPLEADO, "@s12"},
              NameColumn(),
              {"Documento de Identidad", EMP::DOCTO_IDENT, "@s12"},
              {"Fecha Antigüedad", EMP::F_ANTIGUEDAD, "@d6."},
              {"Area", EMP::AREA, "@s20"},
              {"Oficio", EMP::OFICIO, "@s12"},
              {"Departamento", EMP::DPTO, "@s20"},
              {"Centro de Costo", EMP::CCOSTO, "@s20"},
              {"Ubicacion Geografica", EMP::UBICACION, "@s16"},
              {"Grupo", EMP::GRUPO, "@s16"},
              {"Subgrupo", EMP::SUBGRUPO, "@s16"},
          },
      .secured_controls = {"?ZetExportar", "?Select:2", EMP::APELLIDO, "?Query", "?Close", "?Help"},
  });
}

// Sets no condition of its own, so only the visibility rules narrow the list. The document order
// comes first, since this is the look-up by identity document.
void CO2::SLCEMPI() {
  RunEmployeeLookup({
      .security_name = "Co2:SlcEmpi",
      .title = "Consulta de Empleados por Documento Identidad",
      .query_family = "Emp",
      .orders = {ByDocument(EMP::Record, "Documento :"), ByCode(), BySurname()},
      .columns = UsualColumnsAnd({
          {"Area", EMP::AREA, "@s20"},
          {"Oficio", EMP::OFICIO, "@s12"},
          {"Departamento", EMP::DPTO, "@s20"},
          {"Tipo de Nómina", EMP::TIPO_NOM, "@s2"},
          {"Clase de Nómina", EMP::CLASE_NOM, "@s2"},
          {"Centro de Costo", EMP::CCOSTO, "@s20"},
          {"Grupo", EMP::GRUPO, "@s16"},
          {"Subgrupo", EMP::SUBGRUPO, "@s16"},
          {"Ubicacion Geografica", EMP::UBICACION, "@s16"},
      }),
      .secured_controls = {"?Query", EMP::DOCTO_IDENT, EMP::EMPLEADO, EMP::APELLIDO, "?ZetExportar",
                           "?Close", "?Help", "?Select:2"},
  });
}

// The orders by code and by document have no range, so the payroll condition is what keeps them to
// one payroll. Surname and first name are listed again at the end as separate fields, beside the
// joined name.
void CO2::SLCEMPN() {
  RunEmployeeLookup({
      .security_name = "co2:SlcEMPn",
      .title = "Consultar Empleados por Nomina",
      .condition = PayrollCondition(),
      .primed = Payroll(),
      .orders = {ByCode(), BySurnameInPayrollClass(), ByDocument()},
      .columns = UsualColumnsAnd({
          {"Area", EMP::AREA, "@s20"},
          {"Oficio", EMP::OFICIO, "@s12"},
          {"Departamento", EMP::DPTO, "@s20"},
          {"Centro de Costo", EMP::CCOSTO, "@s20"},
          {"Grupo", EMP::GRUPO, "@s16"},
          {"Subgrupo", EMP::SUBGRUPO, "@s16"},
          {"Ubicacion Geografica", EMP::UBICACION, "@s16"},
          {"Tipo de Nómina", EMP::TIPO_NOM, "@s2"},
          {"Clase de Nómina", EMP::CLASE_NOM, "@s2"},
          {"Apellido", EMP::APELLIDO, "@s25"},
          {"Nombre", EMP::NOMBRE, "@s25"},
      }),
      .secured_controls = {"?ZetExportar", EMP::EMPLEADO, EMP::APELLIDO, EMP::DOCTO_IDENT, "?Query",
                           "?Close", "?Help", "?Select:2"},
  });
}

// Lists the members of an agreement from EMPV, not employees directly; ReadName fetches each one's
// EMP row for the name. The lines above the list read CNV, so that buffer must hold the agreement
// beforehand. The photo has to stay off, because ShowEmployeePhoto picks the employee field by its
// position in EMP.
void CO2::SLCEMPV() {
  RunEmployeeLookup({
      .security_name = "co2:SlcEMPV",
      .title = "Consultar Empleados por Convenio",
      .table = EMPV::Record,
      .query_family = "co2:SlcEMPV",
      .range = EMPV::Agreement,
      .has_company_rule = false,
      .above = {Line({
          Display("Convenio :", CNV::CONVENIO, "@s12"),
          Display(CNV::DESCRIPCION, "@s30"),
      })},
      .orders = {{"Por Empleado", EMPV::EMPVLLAVE1,
                  Locator("Empleado :", EMPV::EMPLEADO, "@s20").Status("Empleado")}},
      .columns =
          {
              {"Empleado", EMPV::EMPLEADO, "@s20"},
              NameColumn(),
              {"Fecha Inicial", EMPV::F_INI, "@d6."},
              {"Fecha Final", EMPV::F_FIN, "@d6."},
              {"Estado", EMPV::ESTADO, "@s1"},
          },
      .photo = Photo::None,
      .secured_controls = {"?ZetExportar", EMPV::EMPLEADO, "?Query", "?Close", "?Help",
                           "?Select:2"},
  });
}

}  // namespace nomina
