// What a form does with a typed code: it stands only where its look-up would list it, and a code
// that the user may not have leaves nothing behind.
#include <functional>

#include "employee_history/screens.h"
#include "groupings/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/groupings.h"
#include "siblings/kd80/policies.h"
#include "siblings/kd80/tax_tables.h"
#include "support/user.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

constexpr const char* kSalaryForm = "Registro de Hístoria Salarial por Motivo Aumento";
constexpr const char* kRefusal = "Usted no tiene acceso a los datos de ese empleado.";

// Ana and Luis each have a teacher period and a benefit template; Rosa is retired, and Xavier works
// for another company.
class TypedCodes : public ScreenTest {
 protected:
  // The rows are chosen so that a code can exist in its table and still be wrong for the row being
  // edited. Salary rows exist for Ana and Rosa; Luis and Xavier have none.
  TypedCodes() {
    Add(VSY::Record.fields(), {{"01", "IN"}});
    Add(TNM::Record.fields(), {{"QU", "Quincenal", 240, 15, 8}});
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE, EMP::TIPO_NOM, EMP::CDGCIA, EMP::ESTADO},
        {
            {"A", "Muñoz", "Ana", "QU", GLO::COMPANIA, ""},
            {"B", "Peña", "Luis", "QU", GLO::COMPANIA, ""},
            {"R", "Ríos", "Rosa", "QU", GLO::COMPANIA, "R"},
            {"X", "Xuárez", "Xavier", "QU", "OTRA", ""},
        });
    Add({HSL::EMPLEADO, HSL::F_AUMENTO, HSL::SALARIO, HSL::TIPO_NOM},
        {{"A", Day(2025, 1, 1), 1'000'000, "QU"}, {"R", Day(2020, 1, 1), 900'000, "QU"}});
    // In both tables the number ending in 1 is Ana's and the one ending in 2 is Luis's, which
    // gives the tests an own and a foreign record of either kind.
    Add({EMPH::CNSEMPH, EMPH::EMPLEADO}, {{"202600000001", "A"}, {"202600000002", "B"}});
    Add({EMPB::CNSEMPB, EMPB::EMPLEADO}, {{"202600000011", "A"}, {"202600000012", "B"}});
    Add({PLT::CODIGO, PLT::TIPO}, {{"TRM", "Politica"}, {"CERT", "Documento"}});
    Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"10", "Ahorro"}, {"20", "Cuota"}, {"30", "Aporte"}});
    Add(ASO::Record.fields(), {{"FOND", "Fondo"}, {"SIND", "Sindicato"}});
    // GONE is missing from the associations above, which makes its row an orphan from the start.
    Add(ASCP::Record.fields(), {{"FOND", "10"}, {"GONE", "20"}});
    Add(CTI::Record.fields(), {{"01", "Salarios"}, {"02", "Honorarios"}});
    Add({TIM::CLASE_TIMP, TIM::LIMITE_INF, TIM::LIMITE_SUP}, {{"01", 0, 1000}});
  }

  void ChangeSalary() {
    user.Open(
        [] {
          Find(HSL::HSLLLAVE, {"A"});
          CO2::FRMHSL();
        },
        ChangeRecord);
  }
  void ChangeConcept(const std::string& association, const std::string& payroll_concept) {
    // The key is captured by value, so the procedure holds its own copies and doesn't depend on
    // the caller's strings.
    user.Open(
        [=] {
          Find(ASCP::ASCPLLAVE, {association, payroll_concept});
          CO2::FRMASC();
        },
        ChangeRecord);
  }
};

// Each foreign code names a row that exists, so finding it in the table is not enough for it to
// stand. The look-up's own conditions (employee, type, company, self-service) have to be applied
// to typed codes as well.
TEST_F(TypedCodes, ACodeStandsOnlyWhereItsLookupWouldListIt) {
  struct Case {
    const char* what;
    std::function<void()> open;  // Has the entry in view.
    Field entry;
    std::string foreign;  // Names a row that the look-up doesn't list here.
    std::string lookup;   // Its title.
    std::string own;
  };
  const auto salary_of_type = [&](const char* type) {
    // The inner function is run later, from the table of cases, so it keeps its own copy of the
    // type.
    return [this, type] {
      ChangeSalary();
      // The period and the template are entries of particular salary types; choosing the type
      // brings the wanted one into view.
      user.Choose(HSL::TPSALARIO, type);
    };
  };
  const auto salary_under = [&](std::string variable) {
    return [this, variable] {
      // Set before the form opens. The two variables are switched on by different values, "S" and
      // "1".
      SetVariable(variable, variable == "EmpRet" ? "S" : "1");
      ChangeSalary();
    };
  };
  for (const Case& each : std::vector<Case>{
           {"another's period", salary_of_type("HoraCatedra"), HSL::CNSEMD, "202600000002",
            "Historico de Empleados Docentes", "202600000001"},
           {"another's template", salary_of_type("Flexible"), HSL::CNSEMPB, "202600000012",
            "Plantilla de Beneficios por Empleado", "202600000011"},
           {"a document for a policy",
            [this] {
              ChangeSalary();
              user.Tick(HSL::OTRAMND);
            },
            HSL::POLITICA, "CERT", "Políticas y Formatos", "TRM"},
           {"a retired employee", salary_under("EmpRet"), HSL::EMPLEADO, "R",
            "Consulta de Empleados General", "B"},
           {"another company's employee", salary_under("EmpXCia"), HSL::EMPLEADO, "X",
            "Consulta de Empleados General", "B"},
           {"a concept that self-service hides",
            [this] {
              RestrictSelfService("CPT", "CONCEPTO <> '20'");
              ChangeConcept("FOND", "10");
            },
            ASCP::CONCEPTO, "20", "Consulta de Conceptos", "30"},
       }) {
    SCOPED_TRACE(each.what);
    each.open();
    const std::string form = user.title();
    // Blank for the entries that Ana's row leaves empty, "A" for the employee. Escape has to bring
    // back this value and not the code just typed.
    const std::string before = user.Shown(each.entry);
    user.Type(each.entry, each.foreign);
    EXPECT_EQ(user.title(), each.lookup);
    user.Hit(KeyCode::Escape);
    EXPECT_EQ(user.title(), form);
    EXPECT_EQ(user.Shown(each.entry), before);
    EXPECT_EQ(user.focus(), ControlName{each.entry}.text);

    // The counterpart: a code that the look-up does list is accepted without a list opening, so
    // the title stays the form's.
    user.Type(each.entry, each.own);
    EXPECT_EQ(user.title(), form);
    EXPECT_EQ(user.Shown(each.entry), each.own);
    // Variables and self-service restrictions are rows, and would otherwise still apply to the
    // next case.
    Query("DELETE FROM VSV");
    Query("DELETE FROM SSV");
  }
}

// Whether a typed code stands is a question: it leaves the condition that the last opened list
// left for others.
TEST_F(TypedCodes, ACheckedCodeLeavesTheSelfServiceConditionAsItWas) {
  RestrictSelfService("CPT", "CONCEPTO <> '20'");
  struct Case {
    const char* what;
    std::function<void()> open;
    Field entry;
    std::string code;
  };
  for (const Case& each : std::vector<Case>{
           {"an employee", [this] { ChangeSalary(); }, HSL::EMPLEADO, "B"},
           {"a concept", [this] { ChangeConcept("FOND", "10"); }, ASCP::CONCEPTO, "30"},
       }) {
    SCOPED_TRACE(each.what);
    each.open();
    const std::string form = user.title();
    // Set after opening, so that opening the form can't overwrite them. The condition would
    // exclude employee B, so a check that made use of it instead of its own would refuse the code
    // typed below.
    GLO::FILTRO_SELF = "EMPLEADO = 'A'";
    KRW::SELFSV = "EMP";
    user.Type(each.entry, each.code);
    EXPECT_EQ(user.title(), form);
    EXPECT_EQ(user.Shown(each.entry), each.code);
    EXPECT_EQ(GLO::FILTRO_SELF, "EMPLEADO = 'A'");
    EXPECT_EQ(KRW::SELFSV, "EMP");
    user.Hit(KeyCode::Escape);
  }
}

TEST_F(TypedCodes, AStoredCodeThatTheLookupNoLongerOffersIsSavedAsItStands) {
  // Keeps Rosa out of the look-up, although the row to be changed is hers. Just the salary is
  // typed, so her untouched code must not be checked again on saving.
  SetVariable("EmpRet", "S");
  user.Open(
      [] {
        Find(HSL::HSLLLAVE, {"R"});
        CO2::FRMHSL();
      },
      ChangeRecord);
  user.Type(HSL::SALARIO, "950000");
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_THAT(Query("SELECT SALARIO FROM HSL WHERE EMPLEADO = 'R'"), ElementsAre("950000"));
}

// Its period and template are the stored employee's, which the look-ups don't list for another.
TEST_F(TypedCodes, ARowGivenToAnotherEmployeeKeepsNoneOfTheFirstOnesRecords) {
  // Written straight to the table, so that Ana's row holds both a period and a template, more than
  // its salary type brings into view.
  Query(
      "UPDATE HSL SET TPSALARIO = 'F', CNSEMD = '202600000001', CNSEMPB = '202600000011' "
      "WHERE EMPLEADO = 'A'");
  ChangeSalary();
  user.Type(HSL::EMPLEADO, "B");
  // Emptied as soon as the employee changes, since the look-up for Luis wouldn't list Ana's
  // template.
  EXPECT_EQ(user.Shown(HSL::CNSEMPB), "");
  // The template is needed for this salary type, so ?OK opens its look-up instead of saving.
  // Cancelling that returns to the entry, with the form still open.
  user.Press("?OK");
  EXPECT_EQ(user.title(), "Plantilla de Beneficios por Empleado");
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.focus(), ControlName{HSL::CNSEMPB}.text);
  user.Type(HSL::CNSEMPB, "202600000012");
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
  // The empty middle column is the point: the period was cleared as well, though its entry was not
  // the one in view.
  EXPECT_THAT(Query("SELECT EMPLEADO, CNSEMD, CNSEMPB FROM HSL WHERE TPSALARIO = 'F'"),
              ElementsAre("B||202600000012"));
}

TEST_F(TypedCodes, AnEmployeeThatSelfServiceRefusesLeavesNothingBehind) {
  struct Case {
    const char* table_code;
    Procedure form;
    Field entry;
    std::string button;
    std::string saved;  // The employees of the table, once the form is saved.
    Texts employees;
  };
  // An insert starts from a cleared record, so nothing of an earlier case can pass for the form's
  // own values.
  const Procedure salary = [] {
    HSL::Record.Clear();
    CO2::FRMHSL();
  };
  const Procedure member = [] {
    // The association and the concept are filled in after clearing, since the member's form is
    // opened for a given pair and the test types just the employee.
    ASE::Record.Clear();
    ASE::ASOCIACION = "FOND";
    ASE::CONCEPTO = "10";
    CO2::FRMASE();
  };
  for (const auto& [table_code, form, entry, button, saved, employees] : std::vector<Case>{
           {"HSL",
            salary,
            HSL::EMPLEADO,
            "?CallLookup:2",
            "SELECT EMPLEADO FROM HSL ORDER BY CNSHSL",
            {"A", "R", "A"}},
           {"ASE", member, ASE::EMPLEADO, "?CallLookup", "SELECT EMPLEADO FROM ASE", {"A"}},
       }) {
    SCOPED_TRACE(table_code);
    RestrictSelfService(table_code, "EMPLEADO = 'A'");
    user.Open(form, InsertRecord);
    // A refusal must take back the code and the name found with it, and leave the focus where
    // another code can be typed.
    const auto left_blank = [&] {
      EXPECT_EQ(user.Shown(entry), "");
      EXPECT_EQ(user.Shown("?GLO:APENMB"), "");
      EXPECT_EQ(user.focus(), ControlName{entry}.text);
    };
    user.Type(entry, "B");
    EXPECT_EQ(user.Dismiss(), kRefusal);
    left_blank();

    // Left as typed behind a look-up that is cancelled, or chosen in it.
    user.Edit(entry, "B");
    user.Press(button);
    user.Hit(KeyCode::Escape);
    EXPECT_EQ(user.Dismiss(), kRefusal);
    left_blank();
    user.Press(button);
    // Finds Luis by the look-up's own code entry; Enter then chooses him, and the choice is
    // checked just as typing is.
    user.Type("?EMP:EMPLEADO", "B");
    user.Hit(KeyCode::Enter);
    EXPECT_EQ(user.Dismiss(), kRefusal);
    left_blank();

    // After three refusals the permitted employee must still be accepted, with the name filled in
    // and the form able to save.
    user.Type(entry, "A");
    EXPECT_EQ(user.Shown("?GLO:APENMB"), "Muñoz Ana");
    // Compared as strings, since comparing the two pointers would not compare their text.
    if (table_code == std::string{"HSL"}) user.Type(HSL::F_AUMENTO, "01.01.2026");
    user.Press("?OK");
    EXPECT_EQ(user.response(), RequestCompleted);
    // Ana appears twice for the salaries: once from the fixture and once from this insert, last by
    // CNSHSL.
    EXPECT_EQ(Query(saved), employees);
    Query("DELETE FROM SSV");
  }
}

TEST_F(TypedCodes, TheLookupsOfARefusedEmployeeShowNothingOfTheirs) {
  RestrictSelfService("HSL", "EMPLEADO = 'A'");
  ChangeSalary();
  user.Type(HSL::EMPLEADO, "B");
  user.Dismiss();
  // A change has a stored employee to fall back on, so the refusal brings Ana back where an insert
  // is left blank.
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Muñoz Ana");
  user.Choose(HSL::TPSALARIO, "Flexible");
  // The list follows the employee in the record. Had Luis's code stayed there behind the refusal,
  // 202600000012 would be listed instead.
  user.Press("?CallLookup:6");
  EXPECT_THAT(user.Codes(), ElementsAre("202600000011"));
  user.Hit(KeyCode::Escape);
  user.Choose(HSL::TPSALARIO, "HoraCatedra");
  user.Press("?CallLookup:5");
  EXPECT_THAT(user.Codes(), ElementsAre("202600000001"));
}

TEST_F(TypedCodes, ARowListedUnderItsParentCannotBeMovedWhereThereIsNone) {
  struct Case {
    Procedure form;
    Field parent;
    std::string missing;
    std::string refusal;
    std::string existing;
    std::string stored;  // What the row's table holds of the parent, after the move.
  };
  const Procedure concept_row = [] {
    Find(ASCP::ASCPLLAVE, {"FOND", "10"});
    CO2::FRMASC();
  };
  const Procedure bracket = [] {
    // The bracket's key is its class and its lower limit, here 0.
    Find(TIM::TIMLLAVE, {"01", 0});
    CO2::FRMTIM();
  };
  for (const auto& [form, parent, missing, refusal, existing, stored] : std::vector<Case>{
           {concept_row, ASCP::ASOCIACION, "ZZZZ", "No existe «ZZZZ» en Asociaciones.", "SIND",
            "SELECT ASOCIACION FROM ASCP WHERE CONCEPTO = '10'"},
           {bracket, TIM::CLASE_TIMP, "ZZ", "No existe «ZZ» en Clases de Tablas de Impuesto.", "02",
            "SELECT CLASE_TIMP FROM TIM"},
       }) {
    SCOPED_TRACE(missing);
    const Texts before = Query(stored);
    user.Open(form, ChangeRecord);
    const std::string title = user.title();
    user.Type(parent, missing);
    // The missing parent is reported on saving, and the form stays open with the focus on the
    // parent's entry.
    user.Press("?OK");
    EXPECT_EQ(user.Dismiss(), refusal);
    EXPECT_EQ(user.title(), title);
    EXPECT_EQ(user.focus(), ControlName{parent}.text);
    // Compared with the rows read before the form opened, so a move that was stored in spite of
    // the message would show.
    EXPECT_EQ(Query(stored), before);

    user.Type(parent, existing);
    user.Press("?OK");
    EXPECT_EQ(user.response(), RequestCompleted);
    // One row in either case: it was moved to the new parent, not copied.
    EXPECT_THAT(Query(stored), ElementsAre(existing));
  }
}

TEST_F(TypedCodes, NoRowIsInsertedUnderAMissingParentButAnOrphanStillSaves) {
  user.Open(
      [] {
        ASCP::Record.Clear();
        // The insert would add a second row under the missing association, next to the fixture's
        // orphan.
        ASCP::ASOCIACION = "GONE";
        CO2::FRMASC();
      },
      InsertRecord);
  user.Type(ASCP::CONCEPTO, "30");
  user.Press("?OK");
  EXPECT_EQ(user.Dismiss(), "No existe «GONE» en Asociaciones.");
  user.Hit(KeyCode::Escape);
  // Just the fixture's 20 remains, so the refused 30 was not written.
  EXPECT_THAT(Query("SELECT CONCEPTO FROM ASCP WHERE ASOCIACION = 'GONE'"), ElementsAre("20"));

  // The orphan's association is not touched, so its absence doesn't stop the save, even though the
  // concept, the other half of the key, changes from 20 to 30.
  ChangeConcept("GONE", "20");
  user.Type(ASCP::CONCEPTO, "30");
  user.Press("?OK");
  EXPECT_EQ(user.response(), RequestCompleted);
  EXPECT_THAT(Query("SELECT CONCEPTO FROM ASCP WHERE ASOCIACION = 'GONE'"), ElementsAre("30"));
}

}  // namespace
}  // namespace nomina
