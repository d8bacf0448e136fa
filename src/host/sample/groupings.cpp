/*
 * Fills the tables of employee groupings and associations by stepping through employee numbers, so
 * the same head count gives the same rows. Each helper writes the parent rows before the employee
 * rows that carry their codes. AddGroupings runs the helpers on fixed data and, after each,
 * reports the part done so far.
 */
#include "siblings/kd80/groupings.h"

#include "host/sample/sample.h"

namespace nomina::sample {
namespace {

struct GroupingValue {
  const char* code;
  const char* description;
};

// Deals every `step`th employee, from the first on, to the values in turn.
void AddGrouping(const char* code, const char* description,
                 const std::vector<GroupingValue>& values, int employees, int step) {
  Add(AGR::Record.fields(), {{code, description, "E"}});
  for (const GroupingValue& value : values) {
    Add(AGD::Record.fields(), {{code, value.code, value.description}});
  }
  // Moves on once per chosen employee, so the values come round evenly whatever the step. With
  // step 13 and three values, employees 1, 14, 27 and 40 get the first, second, third and first.
  // `values` can't be empty: the remainder would divide by zero.
  std::size_t turn = 0;
  for (int number = 1; number <= employees; number += step) {
    Add(OGR::Record.fields(),
        {{EmployeeCode(number), code, values[turn++ % values.size()].code, "E"}});
  }
}

struct Dues {
  const char* payroll_concept;
  double percentage;
  double fixed_value;
  int period;
  int step;  // They apply to every `step`th employee, from the first on.
};

// Each concept has its own step, so one employee can hold several: in FOND, with steps 13, 13 and
// 4, employee 1 gets all three concepts and employee 5 only 2300.
void AddAssociation(const char* code, const char* description, const std::vector<Dues>& dues,
                    int employees) {
  Add(ASO::Record.fields(), {{code, description}});
  for (const Dues& each : dues) {
    Add(ASCP::Record.fields(), {{code, each.payroll_concept}});
    for (int number = 1; number <= employees; number += each.step) {
      Add(ASE::Record.fields(), {{EmployeeCode(number), code, each.payroll_concept, each.percentage,
                                  each.fixed_value, each.period}});
    }
  }
}

}  // namespace

// Each part's share is that of its rows: 1/13 + 1/4 + 1/5 of the employees in the groupings, and
// 2/13 + 1/4 + 1/6 in the associations.
void AddGroupings(int employees, const Progress& progress) {
  // The fractions add up to about 1.097, as one employee can get several rows; dividing by the sum
  // keeps progress between 0 and 1. The first part reports 0.077 / 1.097, about 0.07. A changed
  // step needs its fraction changed here and in its call to `made`.
  constexpr double kRows = 1.0 / 13 + 1.0 / 4 + 1.0 / 5 + 2.0 / 13 + 1.0 / 4 + 1.0 / 6;
  double rows_made = 0;
  const auto made = [&](double rows) {
    rows_made += rows;
    if (progress) progress(rows_made / kRows);
  };
  AddGrouping("BRIGADA", "Brigada de emergencias",
              {{"AUXILIOS", "Primeros auxilios"},
               {"EVACUACION", "Evacuación y rescate"},
               {"INCENDIOS", "Control de incendios"}},
              employees, 13);
  made(1.0 / 13);
  AddGrouping("DOTACION", "Talla de la dotación",
              {{"G", "Grande"}, {"M", "Mediana"}, {"P", "Pequeña"}}, employees, 4);
  made(1.0 / 4);
  AddGrouping(
      "RUTA", "Ruta de transporte",
      {{"CENTRO", "Centro y occidente"}, {"NORTE", "Autopista norte"}, {"SUR", "Avenida sur"}},
      employees, 5);
  made(1.0 / 5);

  AddAssociation(
      "FOND", "Fondo de empleados",
      {{"2200", 0, 185'000, 2, 13}, {"2230", 0, 4'500, 2, 13}, {"2300", 5, 0, 0, 4}}, employees);
  made(2.0 / 13 + 1.0 / 4);
  AddAssociation("SIND", "Sindicato de la industria", {{"2400", 1, 0, 0, 6}}, employees);
  made(1.0 / 6);
}

}  // namespace nomina::sample
