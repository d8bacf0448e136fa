// What the six employee look-ups share, and the ways in which one differs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/managers/list.h"
#include "siblings/kd80/employees.h"

namespace nomina {

enum class Photo {
  None,
  Plain,        // An employee without a photo leaves its frame empty.
  WithDefault,  // Such an employee gets the default picture.
};

struct EmployeeLookup {
  std::string security_name;
  std::string help_name;  // Where it isn't the security name.
  std::string title;
  const Table& table = EMP::Record;
  std::string variable_prefix = "Emp";
  std::string query_family = "EMP";

  std::string condition;  // Its own, in SQL.
  // What the condition holds at one value: in the buffer from the opening on, even with no row.
  std::vector<Range::Bound> primed;
  Range range;
  bool has_company_rule = true;

  Items above;
  std::vector<SortOrder> orders;
  std::vector<Column> columns;
  Items below;
  Photo photo = Photo::Plain;
  std::vector<ControlName> secured_controls;
};

void RunEmployeeLookup(EmployeeLookup lookup);
// Whether it would list the row in its table's buffer.
bool Lists(const EmployeeLookup& lookup);

// The field of EMP that has this name, in the buffer of `table`: EMP itself or its alias.
Field In(const Table& table, const Field& field);
// "Apellidos Nombre", of the employee of the list's row.
Column NameColumn(const Table& employees = EMP::Record);

}  // namespace nomina
