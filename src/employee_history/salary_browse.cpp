/*
 * Lists salaries with amounts worked out for each row, and keeps the employees' last-salary links
 * in step with what the form changes. DeriveValues runs per row: it reads the related tables and
 * fills the LOC variables that the columns show. Around the form, the row's employee is noted
 * before it opens, and RefreshLinks runs after it. On opening, the list gets the employee
 * self-service filter.
 */
#include "employee_history/last_salary_link.h"
#include "employee_history/salary_amounts.h"
#include "employee_history/screens.h"
#include "frame/browse.h"
#include "frame/self_service.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/employee_history.h"

namespace nomina {
namespace {

namespace LOC {  // Derived for each row, and never stored.
const Variables Record{"LOC"};
const Real SAL_H{Record, "SAL_H"};
const Real SALARIOPER{Record, "SALARIOPER"};
const Real VLRMES{Record, "VLRMES"};
const Text SALARIO{Record, "SALARIO", 12};
const Text JORNADA{Record, "JORNADA", 12};
const Text APENMB{Record, "APENMB", 30};
}  // namespace LOC

void DeriveValues() {
  Find(TMT::TMTLLAVE, {HSL::COD_MOTIVO});
  // The employee must be read before the lines below: both EmployeeName and ComputeSalaryAmounts
  // work on the EMP buffer.
  Find(EMP::EMPLLAVE, {HSL::EMPLEADO});
  LOC::APENMB = EmployeeName();
  // A factor of zero means "Normal", and so do zero hours on the next line.
  LOC::SALARIO = HSL::FACT_PREST > 0 ? "Integral" : "Normal";
  LOC::JORNADA = HSL::N_HRS_P > 0 ? "Parcial" : "Normal";

  // This also reads the payroll type into TNM, whose description is one of the columns. With a
  // salary of 1200, period factors 8 and 15, a month factor of 240 and the other factors 1, the
  // period has 120 hours, so the hourly amount is 10, the period's 1200 and the month's 2400.
  const SalaryAmounts amounts = ComputeSalaryAmounts();
  LOC::SAL_H = amounts.hourly;
  LOC::SALARIOPER = amounts.per_period;
  LOC::VLRMES = amounts.monthly;
}

std::vector<SortOrder> Orders() {
  return {
      {"Por Empleado",
       HSL::HSLLLAVE,
       Locator("Empleado :", HSL::EMPLEADO, "@s20"),
       {Display(LOC::APENMB, "@s30")}},
      {"Por motivos de Aumento", HSL::HSLLLAVE1,
       Locator("Motivo de Aumento :", HSL::COD_MOTIVO, "@s2")},
      {"Por Ciclo de Nómina", HSL::HSLLLAVE2, Locator("Ciclo :", HSL::TIPO_NOM, "@s2")},
  };
}

std::vector<Column> Columns() {
  return {
      {"Empleado", HSL::EMPLEADO, "@s20"},
      {"Fecha de Aumento", HSL::F_AUMENTO, "@d6."},
      {"Hora", LOC::SAL_H, "@n14.4", "SALARIO"},
      {"Periodo", LOC::SALARIOPER, "@n14.2", "SALARIO"},
      {"Mensual", LOC::VLRMES, "@n14.2", "SALARIO"},
      {"Tipo de Salario", HSL::TPSALARIO, "@s1", "SALARIO"},
      {"Ciclo", HSL::TIPO_NOM, "@s2"},
      {"Salario", LOC::SALARIO, "@s12", "Integral"},
      {"Factor", HSL::FACT_PREST, "@n9.2", "Integral"},
      {"Horas por Jornada", HSL::N_HRS_P, "@n6.2", "Jornada"},
      {"Jornada", LOC::JORNADA, "@s12", "Jornada"},
      {"Otra Moneda", HSL::OTRAMND, "@n-7", "Moneda"},
      {"Moneda", HSL::MONEDA, "@s3", "Moneda"},
      {"Politica", HSL::POLITICA, "@s5", "Moneda"},
      {"Asignaturas", HSL::CNSEMD, "@s12", "Hora Catedra"},
      {"Platilla de Beneficios", HSL::CNSEMPB, "@s12", "Flexible"},
      {"Plus", HSL::PLUS, "@n10.2", "Flexible"},
      {"% de Desalarizacion", HSL::PORCDESAL, "@n10.2", "Flexible"},
      {"Motivo", HSL::COD_MOTIVO, "@s2"},
      {"Descripción Motivo", TMT::MOTIVO, "@s30"},
      {"Descripcion", TNM::DESCRIPCION, "@s30"},
      {"Salario por Ciclo", HSL::SALARIO, "@n13.2"},
  };
}

// A row that was moved to another employee may have been the latest of the one it left.
void RefreshLinks(const std::string& former_employee) {
  // Copied before the first refresh, which scans salaries through the HSL buffer and may leave
  // another row in it.
  const std::string employee = HSL::EMPLEADO;
  RefreshLastSalaryLink(employee);
  // Moving a row from employee 100 to 200 refreshes 200 and then 100; a row that keeps its
  // employee is refreshed once.
  if (!former_employee.empty() && !SameText(former_employee, employee)) {
    RefreshLastSalaryLink(former_employee);
  }
}

}  // namespace

void CO2::BRWHSL() {
  // Shared by the two callbacks around the form, so it is declared outside the list. It has to be
  // filled before the form opens, since the user may type another employee over the old one.
  std::string former_employee;
  ListDeclaration salaries{
      .table = HSL::Record,
      .orders = Orders(),
      .each_row = DeriveValues,
      .columns = Columns(),
      .lines = 16,
      .form = FRMHSL,
      .before_form =
          [&](WindowManager&, Request) {
            former_employee = HSL::EMPLEADO;
            return true;
          },
      .after_form = [&](WindowManager&, Request) { RefreshLinks(former_employee); },
      .on_highlight =
          [](WindowManager& window) {
            // With no rows DeriveValues doesn't run, and the name beside the locator would remain
            // that of the last row shown.
            if (ListOf(window).empty()) LOC::Record.Clear();
          },
  };
  RunBrowse({
      .security_name = "Co2:BrwHSL",
      .title = "Hístoria Salarial",
      .body = {List(std::move(salaries))},
      // The employee's, for the audit pair of the last-salary link.
      .secured_tables = std::vector<const Table*>{&HSL::Record, &EMP::Record},
      .opened = [](auto& window) { ApplyEmployeeSelfServiceFilter(ListOf(window), "HSL"); },
  });
}

}  // namespace nomina
