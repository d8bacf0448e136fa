/*
 * Runs an employee look-up from a single EmployeeLookup value, which says what to list and how.
 * RunEmployeeLookup builds the list and the window, and the opening step then reads the visibility
 * settings, restricts the list and primes the buffer. For each row ReadName leaves the full name
 * in a global that NameColumn shows, and highlighting a row refreshes the photo. Lists applies the
 * same conditions to one buffered row without opening a window, so a rule added to
 * EmployeeConditions reaches both.
 */
#include "employee_lookups/lookup.h"

#include <algorithm>

#include "employee_lookups/visibility.h"
#include "frame/browse.h"
#include "frame/export.h"
#include "frame/self_service.h"
#include "frame/shared.h"
#include "platform/database/file_manager.h"
#include "platform/managers/query_list.h"
#include "platform/values/text.h"
#include "siblings/kd80/globals.h"
#include "siblings/qvlq/qvlq.h"

namespace nomina {
namespace {

constexpr const char* kStatus = "Consultando Empleados";
// Body creates the image under this name and ShowEmployeePhoto finds it by the same name.
constexpr const char* kPhoto = "?Image1";

// Compares addresses, which works because EmployeeLookup holds its table by reference; a copy of
// the record would not be recognised.
bool ListsMembers(const EmployeeLookup& lookup) { return &lookup.table == &EMPV::Record; }

// The buffer that holds the employee of the list's row.
const Table& EmployeesOf(const EmployeeLookup& lookup) {
  return ListsMembers(lookup) ? EMP::Record : lookup.table;
}

// A member row carries only the employee's code, so the EMP row is fetched first. The length 35
// matches the picture of NameColumn.
void ReadName(const EmployeeLookup& lookup) {
  if (ListsMembers(lookup)) Find(EMP::EMPLLAVE, {EMPV::EMPLEADO});
  const Table& employees = EmployeesOf(lookup);
  GLO::APENMB = Left(
      In(employees, EMP::APELLIDO).Get().text() + " " + In(employees, EMP::NOMBRE).Get().text(),
      35);
}

// When the setting asks for no control security, every look-up is narrowed; otherwise
// HasControlSecurity decides by the look-up's security name.
bool NarrowedBySelfService(const EmployeeLookup& lookup, const VisibilitySettings& settings) {
  return !settings.self_service_needs_control_security || HasControlSecurity(lookup.security_name);
}

// The rules by which the look-up narrows its list. Each narrows it by itself: none can widen
// another.
std::vector<std::string> EmployeeConditions(const EmployeeLookup& lookup,
                                            const VisibilitySettings& settings) {
  std::vector<std::string> conditions{lookup.condition};
  // A blank ESTADO marks the rows that stay.
  if (settings.hides_retired) conditions.push_back("ESTADO = " + FNSQLFMT(" "));
  if (settings.own_company_only && lookup.has_company_rule) {
    conditions.push_back("CDGCIA = " + FNSQLFMT(GLO::COMPANIA));
  }
  if (NarrowedBySelfService(lookup, settings)) {
    // This must remain the last condition added, because BuildEmployeeFilter takes the last one as
    // the self-service rule.
    conditions.push_back(SelfServiceCondition(lookup.table.name()));
  }
  return conditions;
}

// The database applies every rule, so that the rows hidden are never read. The condition that the
// opening leaves for others is blank unless self-service narrows this list.
void BuildEmployeeFilter(WindowManager& window, const EmployeeLookup& lookup,
                         const VisibilitySettings& settings) {
  const std::vector<std::string> conditions = EmployeeConditions(lookup, settings);
  GLO::FILTRO_SELF = NarrowedBySelfService(lookup, settings) ? conditions.back() : "";
  for (const std::string& condition : conditions) {
    ListOf(window).Restrict(condition);
  }
}

// Each field once, and the name as its two parts.
std::vector<QueryField> QueryFields(const EmployeeLookup& lookup) {
  std::vector<QueryField> fields;
  const auto add = [&](const QueryField& more) {
    // Compares fields, not headings, and the first heading wins. In SLCEMPN the name column
    // already adds surname and first name, so the later Apellido and Nombre columns add nothing.
    const auto same = [&](const QueryField& each) { return each.field.Is(more.field); };
    if (std::ranges::none_of(fields, same)) fields.push_back(more);
  };
  for (const Column& column : lookup.columns) {
    // A column without a field is taken to be the name column. Another computed column would also
    // be offered as surname and first name.
    if (column.value.field()) {
      add({column.heading, *column.value.field(), column.picture});
    } else {
      add({"Apellidos", In(EmployeesOf(lookup), EMP::APELLIDO)});
      add({"Nombre", In(EmployeesOf(lookup), EMP::NOMBRE)});
    }
  }
  return fields;
}

void ShowEmployeePhoto(WindowManager& window, const EmployeeLookup& lookup,
                       const std::string& variable) {
  // With Photo::None, Body creates no image control, so the function must leave before asking the
  // window for it.
  if (lookup.photo == Photo::None || variable.empty()) return;
  Control& image = window[kPhoto];
  // Body gives the image a default icon; only Photo::WithDefault keeps it.
  if (lookup.photo == Photo::Plain) image.icon = Icon::None;
  image.text.clear();  // Should the read fail, the last employee's photo must not stay.
  if (ListOf(window).empty()) return;
  Find(EMV::EMVLLAVE, {In(lookup.table, EMP::EMPLEADO), variable});
  image.text = EMV::VALOR;
}

// The photo stands beside the details or, where there are none, beside the list.
Items Body(const EmployeeLookup& lookup, Item list) {
  Items body = lookup.above;
  // The list gets a Line of its own so that the photo can be added beside it when there are no
  // details.
  body.push_back(Line({std::move(list)}));
  if (!lookup.below.empty()) body.push_back(Line(lookup.below));
  if (lookup.photo != Photo::None)
    body.back().children.push_back(Image(kPhoto).WithIcon(Icon::Person));
  return body;
}

}  // namespace

// Fields are matched by position, so the table must have the layout of EMP. EMPV doesn't qualify,
// which is why names go through EmployeesOf.
Field In(const Table& table, const Field& field) { return {table, field.index()}; }

// The settings are read afresh, and both the range and the conditions must accept the buffered
// row.
bool Lists(const EmployeeLookup& lookup) {
  const VisibilitySettings settings = ReadVisibilitySettings(lookup.variable_prefix);
  return lookup.range.Holds() &&
         MeetsConditions(lookup.table, EmployeeConditions(lookup, settings));
}

// The value is computed, so the column names the surname field to sort by.
Column NameColumn(const Table& employees) {
  return {
      .heading = "Apellidos                Nombre",
      .value = [] { return GLO::APENMB; },
      .picture = "@s35",
      .sorted_by = In(employees, EMP::APELLIDO),
  };
}

void RunEmployeeLookup(EmployeeLookup lookup) {
  // Filled only when the window opens. The highlight callback holds it by reference and so sees
  // the values read then; this variable and the look-up must outlive RunBrowse.
  VisibilitySettings settings;
  Item list = List({
      .table = lookup.table,
      .status = kStatus,
      .range = lookup.range,
      .primed = lookup.primed,
      .orders = lookup.orders,
      .each_row = [&] { ReadName(lookup); },
      .columns = lookup.columns,
      .sortable = true,
      .buttons = {QueryButton(QueryFields(lookup), *SharedSettings, lookup.query_family),
                  ExportButton()},
      .on_highlight =
          [&](WindowManager& window) {
            ShowEmployeePhoto(window, lookup, settings.photo_variable);
          },
  });

  RunBrowse({
      .security_name = lookup.security_name,
      .help_name = lookup.help_name,
      .title = lookup.title,
      .status = kStatus,
      .body = Body(lookup, std::move(list)),
      .secured_controls = lookup.secured_controls,
      .opened =
          [&](WindowManager& window) {
            settings = ReadVisibilitySettings(lookup.variable_prefix);
            BuildEmployeeFilter(window, lookup, settings);
            for (const Range::Bound& bound : lookup.primed) bound.field.Set(bound.value());
          },
  });
}

}  // namespace nomina
