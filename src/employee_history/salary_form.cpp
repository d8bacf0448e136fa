#include "catalogs/screens.h"
#include "employee_history/employee_records.h"
#include "employee_history/salary_amounts.h"
#include "employee_history/screens.h"
#include "employee_lookups/screens.h"
#include "frame/form.h"
#include "frame/self_service.h"
#include "platform/database/file_manager.h"
#include "platform/managers/list.h"
#include "platform/managers/messages.h"
#include "platform/values/text.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/policies.h"
#include "siblings/qvpl/qvpl.h"

namespace nomina {
namespace {

constexpr const char* kHourlySalary = "?mem:sal_h";

// The first raise of an employee who has no last-salary date. It stands in for that date while the
// form is open; the employee's row is only written by the link, once the salary is saved.
namespace FIRST_RAISE {
const Variables Record{"FIRST_RAISE"};
const Text EMPLEADO{Record, "EMPLEADO", 20};
const DateField F_AUMENTO{Record, "F_AUMENTO"};
}  // namespace FIRST_RAISE

namespace DEFAULTS {  // Whose hours and factor the row holds.
const Variables Record{"DEFAULTS"};
const Text EMPLEADO{Record, "EMPLEADO", 20};
}  // namespace DEFAULTS

// Each rule starts with this, so none works on whoever a list or look-up left in the buffer.
void FetchEmployee() {
  Find(EMP::EMPLLAVE, {HSL::EMPLEADO});
  if (EMP::F_ULT_SALARIO.blank() && EMP::EMPLEADO() == FIRST_RAISE::EMPLEADO()) {
    EMP::F_ULT_SALARIO = FIRST_RAISE::F_AUMENTO;
  }
}

void NoteFirstRaise(WindowManager&) {
  FetchEmployee();
  if (!EMP::F_ULT_SALARIO.blank()) return;
  EMP::F_ULT_SALARIO = HSL::F_AUMENTO;
  FIRST_RAISE::EMPLEADO = EMP::EMPLEADO;
  FIRST_RAISE::F_AUMENTO = HSL::F_AUMENTO;
}

// One employee's hours and factor, teacher period and benefit template must not stay, perhaps
// hidden, in a row that is given to another.
void DropOtherEmployeesValues() {
  if (SameText(DEFAULTS::EMPLEADO(), HSL::EMPLEADO())) return;
  DEFAULTS::EMPLEADO = HSL::EMPLEADO;
  const bool stored_owner = SameText(HSL::EMPLEADO.Stored().text(), HSL::EMPLEADO());
  for (const Real& field : {HSL::N_HRS_P, HSL::FACT_PREST})
    field = stored_owner ? field.Stored() : 0;
  for (const Text& field : {HSL::CNSEMD, HSL::CNSEMPB})
    field = stored_owner ? field.Stored() : Value{""};
}

// The employee's hours and factor are today's, so only the row of the last raise takes them, and
// only where it has none of its own.
void ApplyEmployeeDefaults(WindowManager& form) {
  FetchEmployee();
  DropOtherEmployeesValues();
  const bool part_time = EMP::JORNADA == "P";
  const bool has_factor = EMP::REL_LABORAL() == VSY::REL_LABORAL();
  form.Show({HSL::N_HRS_P}, part_time);
  form.Show({HSL::FACT_PREST}, has_factor);

  HSL::TIPO_NOM = EMP::TIPO_NOM;
  if (HSL::F_AUMENTO() != EMP::F_ULT_SALARIO()) return;
  if (part_time && HSL::N_HRS_P <= 0) HSL::N_HRS_P = EMP::N_HRS_P;
  if (has_factor && HSL::FACT_PREST <= 0) HSL::FACT_PREST = EMP::FACT_PREST;
}

// What is hidden keeps its value. A type that is unknown counts as one by teaching hour.
void ShowSalaryTypeFields(WindowManager& form) {
  const auto ask_for = [&](const std::vector<ControlName>& entries, bool needed) {
    form.Show(entries, needed);
    form.Require(entries, needed);
  };
  const std::string type = Upper(HSL::TPSALARIO());
  const bool normal = type.empty() || type == "N";
  const bool flexible = type == "F";

  ask_for({HSL::MONEDA, HSL::POLITICA}, HSL::OTRAMND != 0);
  form.Show({HSL::SALARIO}, normal);
  ask_for({HSL::CNSEMD}, !normal && !flexible);
  ask_for({HSL::CNSEMPB}, flexible);
  form.Show({HSL::PLUS, HSL::PORCDESAL}, flexible);
}

bool ReadSystemValues(Request) {
  try {
    Access(VSY::Record).Send("SELECT * FROM VSY").Next();
  } catch (const DataError& error) {
    Stop(error.text() + " " + error.server_text());
  }
  return true;
}

void ShowRow(WindowManager& form) {
  FIRST_RAISE::Record.Clear();
  DEFAULTS::EMPLEADO = HSL::EMPLEADO;
  // By the row's stored payroll type, which the defaults are about to replace.
  form.Assign(kHourlySalary, form.request() == InsertRecord ? 0 : HourlySalary());
  ApplyEmployeeDefaults(form);
  ShowSalaryTypeFields(form);
  // Even a cancelled look-up leaves in the row the code that was typed before it.
  form.OnAccept("?CallLookup:2", ApplyEmployeeDefaults);
}

bool DropUnusedCurrency(WindowManager&) {
  if (HSL::OTRAMND == 0) {
    HSL::MONEDA = "";
    HSL::POLITICA = "";
  }
  return true;
}

// Blank beside a code that names nobody.
std::string NameOfEmployee() {
  return !HSL::EMPLEADO.blank() && SameText(EMP::EMPLEADO(), HSL::EMPLEADO()) ? EmployeeName() : "";
}

void OfferPolicies() { GLO::TIPOPLT = "Politica"; }

// A teacher period or a benefit template, of those that its look-up lists: the row's employee's.
LookupRule OwnRecordLookup(const Key& key, Procedure select, BrowseDeclaration (*browse)(),
                           std::string button) {
  return {
      .key = key,
      .select = std::move(select),
      .button = std::move(button),
      .prime = FetchEmployee,
      .offered = [browse] { return Lists(browse()); },
  };
}

Items Lines() {
  return {
      Entry("Empleado :", HSL::EMPLEADO, "@s12")
          .Required()
          .Lookup(EmployeeCodeLookup("?CallLookup:2"))
          .Then({Display(NameOfEmployee, "@s35").Named("?GLO:APENMB")})
          .Check(WithinSelfService(HSL::EMPLEADO, "HSL"))
          .OnAccept(ApplyEmployeeDefaults),
      Entry("Fecha de aumento :", HSL::F_AUMENTO, "@d6.").Required().OnAccept(NoteFirstRaise),
      Entry("Motivo :", HSL::COD_MOTIVO, "@s2")
          .Lookup({TMT::TMTLLAVE, CO2::BRWTMT})
          .Describe(TMT::MOTIVO, "@s30"),
      Entry("Horas por Jornada :", HSL::N_HRS_P, "@n6.2")
          .Collapsing()
          .Then({Display(HSL::TIPO_NOM, "@s2")}),
      Entry("Factor Prestacional :", HSL::FACT_PREST, "@n9.2").Collapsing(),
      DropList("Tipo de Salario :", HSL::TPSALARIO, {"Normal", "HoraCatedra", "Flexible"})
          .Otherwise(HSL::TPSALARIO.blank() ? 0 : -1)
          .OnAccept(ShowSalaryTypeFields),
      Group("Salario", {Line({
                           Entry("Por Hora :", {}, "@n12.4").Named(kHourlySalary).ReadOnly(),
                           Entry("Por Periodo :", HSL::SALARIO, "@n11"),
                       })}),
      Line({
          CheckBox("Otra Moneda ?", HSL::OTRAMND).OnAccept(ShowSalaryTypeFields),
          Entry("Moneda :", HSL::MONEDA, "@s3")
              .Lookup({MND::MNDLLAVE, CO2::BRWMND, "?CallLookup:3"}),
          Entry("Politica :", HSL::POLITICA, "@s5")
              .Lookup(PolicyLookup("?CallLookup:4", OfferPolicies)),
      }),
      Entry("Asignaturas :", HSL::CNSEMD, "@s12")
          .Lookup(
              OwnRecordLookup(EMPH::EMPHLLAVE, QVCO2::BRWEMPH, TeacherPeriods, "?CallLookup:5")),
      Entry("Platilla de Beneficios :", HSL::CNSEMPB, "@s12")
          .Lookup(
              OwnRecordLookup(EMPB::EMPBLLAVE, QVCO2::BRWEMPB, BenefitTemplates, "?CallLookup:6"))
          .InPlaceOfPrevious(),
      Line({
          Entry("Plus :", HSL::PLUS, "@n10.2"),
          Entry("% de Desalarizacion :", HSL::PORCDESAL, "@n10.2"),
      }),
  };
}

}  // namespace

void CO2::FRMHSL() {
  RunForm({
      .security_name = "Co2:FrmHSL",
      .title = "Registro de Hístoria Salarial por Motivo Aumento",
      .actions = {"Insertando Historia Salarial", "Cambiando Historia Salarial"},
      .table = HSL::Record,
      .prepare = ReadSystemValues,
      .defaults = [] { HSL::OTRAMND = 0; },
      .body = {Tab("Hístoria Salarial", Lines())},
      // After security: what a salary's type needs is required, whatever the definitions say.
      .secured = ShowRow,
      .before_save = DropUnusedCurrency,
  });
}

}  // namespace nomina
