/*
 * Drives the salary history list and its form as a user would, then reads the tables to see what
 * was stored. Most tests turn on the link: the date and number of the latest raise, which each
 * employee's row repeats and which has to follow when raises are added, moved, backdated or
 * deleted. The fixture's three employees and three salaries are the starting point, so a raise
 * that a test adds first gets number 4. The other tests cover the computed amounts, the
 * self-service condition, the audit and which entries the form shows.
 */
#include "employee_history/screens.h"
#include "platform/values/text.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/policies.h"
#include "siblings/kd80/services.h"
#include "support/user.h"

namespace nomina {
namespace {

using testing::StartsWith;

constexpr const char* kBrowse = "Hístoria Salarial";

// Ana has salaries 1 and 2, and Luis salary 3. Inés, part time and with a factor, has none yet.
class Salaries : public ScreenTest {
 protected:
  Salaries() {
    Add(VSY::Record.fields(), {{"01", "IN"}});
    Add(TNM::Record.fields(), {{"ME", "Mensual", 240, 30, 8}, {"QU", "Quincenal", 240, 15, 8}});
    Add(TMT::Record.fields(), {{"01", "Ingreso"}, {"02", "Ascenso"}});
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE, EMP::TIPO_NOM, EMP::F_ULT_SALARIO, EMP::CNSHSL,
         EMP::REL_LABORAL, EMP::FACT_PREST, EMP::JORNADA, EMP::N_HRS_P},
        {
            {"A", "Muñoz", "Ana", "QU", Day(2025, 1, 1), 2, "OR", 0, "C", 8},
            {"B", "Peña", "Luis", "ME", Day(2023, 5, 1), 3, "OR", 0, "C", 8},
            {"C", "Ríos", "Inés", "ME", Date{}, 0, "IN", 30, "P", 4},
        });
    // The numbers are given in this order, 1 to 3, and the employees above already hold them: A is
    // linked to 2 and B to 3.
    Add({HSL::EMPLEADO, HSL::F_AUMENTO, HSL::SALARIO, HSL::COD_MOTIVO, HSL::TIPO_NOM},
        {
            {"A", Day(2024, 1, 1), 1'000'000, "01", "QU"},
            {"A", Day(2025, 1, 1), 1'200'000, "02", "QU"},
            {"B", Day(2023, 5, 1), 3'000'000, "01", "ME"},
        });
  }

  // Rows count from 0 in the list's first order, by employee and date: 0 and 1 are A's, 2 is B's.
  // A test that adds or redates a raise shifts the rows after it.
  void OpenRow(int row, KeyCode key = KeyCode::Enter) {
    user.Open(CO2::BRWHSL);
    user.ClickRow("?Browse:1", row);
    user.Hit(key);
  }

  // Leaves the new row's form open, so that the test can fill in more before it presses OK or
  // Cancel.
  void StartRaise(const std::string& employee, const std::string& date) {
    OpenRow(0, KeyCode::Insert);
    user.Type(HSL::EMPLEADO, employee);
    user.Type(HSL::F_AUMENTO, date);
  }

  // Gives the date and number as "2025-01-01|2", or "|0" for an employee who was never linked.
  static std::string Link(const std::string& employee) {
    return Query("SELECT F_ULT_SALARIO, CNSHSL FROM EMP WHERE EMPLEADO = '" + employee + "'").at(0);
  }
  static Texts Salary(int number, const std::string& columns) {
    return Query("SELECT " + columns + " FROM HSL WHERE CNSHSL = " + std::to_string(number));
  }
  static Texts EmployeeAudit(const std::string& columns) {
    return Query("SELECT " + columns + " FROM AUD WHERE ETIQUETA = 'LOG_EMP' ORDER BY NUMERO");
  }
};

// ---- The list

TEST_F(Salaries, TheAmountsFollowThePeriodAndBothFactors) {
  // A period's hours are its days by the hours of a day: 7 × 8 = 56 for SE. SH has 0 days, and XX,
  // used below, isn't defined at all, so neither gives hours to divide by and their amounts must
  // come out as 0.
  Add(TNM::Record.fields(), {{"SE", "Semanal", 220, 7, 8}, {"SH", "Sin horas", 240, 0, 8}});
  Add(FJO::Record.fields(), {{"P", 0.5}});
  Add(FSA::Record.fields(), {{"C", "202600000001", "H", 1.2}});
  Add({HSL::EMPLEADO, HSL::F_AUMENTO, HSL::SALARIO, HSL::TIPO_NOM, HSL::TPSALARIO, HSL::CNSEMD,
       HSL::FACT_PREST, HSL::N_HRS_P},
      {
          {"C", Day(2026, 1, 1), 500'000, "SE", "H", "202600000001", 30, 4},
          {"C", Day(2026, 2, 1), 500'000, "SH"},
          {"C", Day(2026, 3, 1), 500'000, "XX"},
          {"Z", Day(2026, 1, 1), 480'000, "ME"},
      });
  user.Open(CO2::BRWHSL);
  // The third column is the pay for an hour, and the fifth that pay over the month's hours. A's
  // first row: 1.000.000 / (15 × 8) = 8.333,3333, and × 240 = 2.000.000.
  EXPECT_THAT(
      user.Rows(),
      ElementsAre(
          "A|01.01.2024|8.333,3333|1.000.000,00|2.000.000,00||QU|Normal|0,00|0,00|Normal|0|||||"
          "0,00|0,00|01|Ingreso|Quincenal|1.000.000,00",
          StartsWith("A|01.01.2025|10.000,0000|1.200.000,00|2.400.000,00|"),
          StartsWith("B|01.05.2023|12.500,0000|3.000.000,00|3.000.000,00|"),
          // 500.000 / 56 hours; 500.000 × 1,2 × 0,5; 300.000 / 56 × 220.
          "C|01.01.2026|8.928,5714|300.000,00|1.178.571,43|H|SE|Integral|30,00|4,00|Parcial|0|||"
          "202600000001||0,00|0,00|||Semanal|500.000,00",
          StartsWith("C|01.02.2026|0,0000|0,00|0,00|"),
          StartsWith("C|01.03.2026|0,0000|0,00|0,00|"),
          // Its employee is missing, and it doesn't take the working day of the row above.
          StartsWith("Z|01.01.2026|2.000,0000|480.000,00|480.000,00|")));
  EXPECT_EQ(user.Shown("?LOC:APENMB"), "Muñoz Ana");

  user.Choose("?CurrentTab", "Por Ciclo de Nómina");
  // Ordered by the cycle's code: ME for B and Z, QU for A twice, then SE, SH and XX for C.
  EXPECT_THAT(user.Codes(), ElementsAre("B", "Z", "A", "A", "C", "C", "C"));
}

TEST_F(Salaries, SelfServiceAdmitsOnlyItsEmployees) {
  // Grows past 2100 characters with names that nobody has, so its first term alone decides:
  // without A, the one salary left is B's. A condition cut short on its way would not give that.
  std::string long_condition = "EMPLEADO <> 'A'";
  while (long_condition.size() < 2100) long_condition += " AND NOMBRE <> '" + Pad("", 90) + "x'";
  for (const auto& [condition, codes] : std::vector<std::pair<std::string, Texts>>{
           {"APELLIDO = 'Muñoz'", {"A", "A"}},
           // What ends it is no part of it, wherever it is put.
           {"APELLIDO = 'Muñoz' --", {"A", "A"}},
           {"APELLIDO = 'Muñoz' /* propio */ ;  \n-- fin", {"A", "A"}},
           {long_condition, {"B"}},
           {"NO_EXISTE = 1", {}},
           // Nor does anything make of it a query of its own.
           {"APELLIDO = 'Muñoz' UNION SELECT EMPLEADO FROM EMP", {}},
           {"APELLIDO = 'Muñoz' ORDER BY EMPLEADO", {}},
       }) {
    // Set before the list is opened, once for each condition. One that the database can't use has
    // to give an empty list, not an unfiltered one.
    RestrictSelfService("HSL", condition);
    user.Open(CO2::BRWHSL);
    EXPECT_EQ(user.Codes(), codes) << Left(condition, 20);
  }
}

// ---- The link

TEST_F(Salaries, TheLinkFollowsTheLatestRaise) {
  StartRaise("A", "01.01.2026");
  user.Press("?OK");
  EXPECT_EQ(Link("A"), "2026-01-01|4");
  // The new raise, number 4, is the third of A's rows, and the list comes back standing on it.
  EXPECT_EQ(user.window()["?Browse:1"].page.highlight, 2);

  StartRaise("A", "01.06.2024");
  user.Press("?OK");
  EXPECT_EQ(Link("A"), "2026-01-01|4") << "after an older raise";

  // Row 3 is now number 4, as number 5 of June 2024 went in before it. Moved to 2020 it becomes
  // A's oldest, and number 2 is the latest again.
  OpenRow(3);
  user.Type(HSL::F_AUMENTO, "01.01.2020");
  user.Press("?OK");
  EXPECT_EQ(Link("A"), "2025-01-01|2") << "after the latest was backdated";

  // The backdated row now leads the list, so row 3 is number 2. Without it the latest is number 5.
  OpenRow(3, KeyCode::Delete);
  user.Dismiss("?Yes");
  EXPECT_EQ(Link("A"), "2024-06-01|5") << "after the latest was deleted";
  EXPECT_EQ(Link("B"), "2023-05-01|3");
  EXPECT_EQ(user.title(), kBrowse);
}

TEST_F(Salaries, MovingARowRelinksBothEmployees) {
  // Row 1 is A's latest. A falls back to number 1, and for B the moved row of 2025 is later than
  // his own of 2023. It also takes on B's payroll cycle, ME in place of QU.
  OpenRow(1);
  user.Type(HSL::EMPLEADO, "B");
  user.Press("?OK");
  EXPECT_EQ(Link("A"), "2024-01-01|1");
  EXPECT_EQ(Link("B"), "2025-01-01|2");
  EXPECT_THAT(Salary(2, "TIPO_NOM"), ElementsAre("ME"));
}

TEST_F(Salaries, DeletingTheOnlySalaryWarnsAndLeavesTheEmployee) {
  OpenRow(2, KeyCode::Delete);
  user.Dismiss("?Yes");
  EXPECT_EQ(user.Dismiss(), "Empleado sin sueldo");
  // With no salary left to link to, the employee keeps the date and number he had.
  EXPECT_EQ(Link("B"), "2023-05-01|3");
}

TEST_F(Salaries, AnotherUsersChangeOfTheEmployeeSurvivesTheLink) {
  StartRaise("A", "01.01.2026");
  // At the last moment: the form has read the employee for the last time.
  FailWhen([&, other = std::shared_ptr{Connect()}](const std::string& sql) {
    if (sql.starts_with("INSERT INTO HSL")) {
      other->Execute("UPDATE EMP SET CCOSTO = '7201' WHERE EMPLEADO = 'A'");
    }
    // No statement is made to fail: the hook serves to slip in the other user's change just before
    // the insert.
    return false;
  });
  user.Press("?OK");
  StopFailing();
  EXPECT_EQ(user.title(), kBrowse);
  // Both changes are there: the link was written without putting back the cost centre that the
  // form had read earlier.
  EXPECT_THAT(Query("SELECT CCOSTO, CNSHSL FROM EMP WHERE EMPLEADO = 'A'"), ElementsAre("7201|4"));
}

TEST_F(Salaries, ALinkThatFailsIsReportedAndChangesNothing) {
  // The link takes two steps, finding the latest raise and writing it to the employee. Each is
  // made to fail in turn, and each has its own message.
  for (const auto& [statement, message] : {
           std::pair{"ORDER BY HSL.F_AUMENTO", " HSL simulated failure"},
           {"UPDATE EMP", "ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP No se puede"},
       }) {
    StartRaise("A", "01.01.2026");
    FailWhenSqlHas(statement);
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr(message));
    EXPECT_EQ(user.title(), kBrowse);
    StopFailing();
    EXPECT_EQ(Link("A"), "2025-01-01|2");
    EXPECT_THAT(EmployeeAudit("ACCION"), IsEmpty());
  }
}

TEST_F(Salaries, OnlyALinkThatChangedIsAudited) {
  // Row 0 is A's older raise. A new amount alters neither the date nor the number of the link, so
  // the employee isn't written.
  OpenRow(0);
  user.Type(HSL::SALARIO, "1.100.000");
  user.Press("?OK");
  EXPECT_THAT(EmployeeAudit("ACCION"), IsEmpty());

  StartRaise("C", "01.01.2026");
  user.Press("?OK");
  EXPECT_THAT(EmployeeAudit("ARCHIVO, ACCION, USUARIO"), ElementsAre("emp|9|ADMIN", "emp|2|ADMIN"));
  // One image from before the link and one from after: four bytes that are zero in the first are
  // set in the second, so the same image stored twice would be caught.
  const Texts images = EmployeeAudit("IMAGEN");
  EXPECT_EQ(images.at(0).size(), 750U);
  EXPECT_EQ(images.at(0).substr(717, 4), std::string(4, '\0'));
  EXPECT_NE(images.at(1).substr(717, 4), std::string(4, '\0'));
}

// ---- The form

TEST_F(Salaries, AFormThatIsCancelledOrOnlyViewsWritesNothing) {
  const auto everything = [] {
    return std::vector{
        Query("SELECT * FROM EMP"), Query("SELECT * FROM HSL"), Query("SELECT * FROM AUD")};
  };
  // With the dates blanked, the links no longer agree with the salaries. A form that linked again
  // without being asked would show up as a difference.
  Query("UPDATE EMP SET F_ULT_SALARIO = NULL");
  const std::vector before = everything();
  StartRaise("C", "01.01.2026");
  user.Press("?Cancel");
  EXPECT_EQ(user.title(), kBrowse);

  Grant("Co2:BrwHSL", "");
  OpenRow(1);
  user.Press("?OK");
  EXPECT_EQ(user.title(), kBrowse);
  EXPECT_EQ(everything(), before);
}

TEST_F(Salaries, OnlyTheRowOfTheLastRaiseTakesTheEmployeesHoursAndFactor) {
  StartRaise("C", "01.01.2026");
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Ríos Inés");
  EXPECT_EQ(user.Shown(HSL::N_HRS_P), "4,00");
  user.Type(HSL::N_HRS_P, "6");
  user.Type(HSL::FACT_PREST, "0");  // The first raise is the last one, even before it is linked.
  user.Press("?OK");
  // The hours typed are kept, 6 and not the employee's 4, but the factor is the employee's 30 in
  // spite of the 0 typed.
  EXPECT_THAT(Salary(4, "TIPO_NOM, N_HRS_P, FACT_PREST"), ElementsAre("ME|6|30"));

  // Earlier than the raise just stored, so it isn't the last one and gets neither value.
  StartRaise("C", "01.01.2025");
  user.Press("?OK");
  EXPECT_THAT(Salary(5, "N_HRS_P, FACT_PREST"), ElementsAre("0|0"));
}

TEST_F(Salaries, ACorrectedCodeDropsTheOtherEmployeesHoursAndFactor) {
  StartRaise("C", "01.01.2026");
  EXPECT_EQ(user.Shown(HSL::FACT_PREST), "30,00");
  // C's 4 hours and factor of 30 are already in the form by now and must not be stored under B,
  // who works full time and has no factor.
  user.Type(HSL::EMPLEADO, "B");
  user.Press("?OK");
  EXPECT_THAT(Salary(4, "EMPLEADO, N_HRS_P, FACT_PREST"), ElementsAre("B|0|0"));
}

TEST_F(Salaries, ASelfServiceUserCannotTypeInAnotherEmployee) {
  RestrictSelfService("HSL", "EMPLEADO = 'A'");
  StartRaise("A", "01.01.2026");
  user.Type(HSL::EMPLEADO, "B");
  EXPECT_THAT(user.Dismiss(), HasSubstr("no tiene acceso"));
  user.Press("?OK");
  // The refused code was replaced by the one before it, so OK still stores the raise for A.
  EXPECT_THAT(Salary(4, "EMPLEADO"), ElementsAre("A"));
}

// Refused when it is checked, or only on the employee's row: no row is admitted, as no list shows
// one, and the employee is taken back as one whom the condition leaves out.
TEST_F(Salaries, AConditionThatTheDatabaseRefusesAdmitsNoEmployee) {
  // The second condition is valid SQL that fails on a name. Either the cast refuses the text, or
  // it yields 0, and 0 - 9223372036854775807 - 1 is the lowest 64-bit number, whose absolute value
  // doesn't fit.
  for (const char* condition :
       {"NOCOLUMN = 1", "ABS(CAST(NOMBRE AS BIGINT) - 9223372036854775807 - 1) > 0"}) {
    SCOPED_TRACE(condition);
    RestrictSelfService("HSL", condition);
    OpenRow(0, KeyCode::Insert);
    user.Type(HSL::EMPLEADO, "B");
    EXPECT_THAT(user.Dismiss(), HasSubstr("no tiene acceso"));
    EXPECT_EQ(user.Shown(HSL::EMPLEADO), "");
    EXPECT_EQ(user.focus(), "?HSL:EMPLEADO");
    user.Press("?Cancel");
  }
}

TEST_F(Salaries, ALookupThatIsCancelledLeavesTheRowItsOwnEmployee) {
  Add({EMPH::CNSEMPH, EMPH::EMPLEADO}, {{"202600000001", "A"}, {"202600000002", "C"}});
  OpenRow(1);
  EXPECT_EQ(user.Shown("?mem:sal_h"), "10.000,0000");
  user.Press("?CallLookup:2");
  // The last employee is C, whose part time and factor would bring two more entries into view if
  // the look-up's row leaked into the form.
  user.Hit(KeyCode::End);
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Muñoz Ana");
  EXPECT_FALSE(user.Sees(HSL::N_HRS_P) || user.Sees(HSL::FACT_PREST));

  user.Edit(HSL::EMPLEADO, "B");
  user.Press("?CallLookup:2");
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Peña Luis");

  user.Choose(HSL::TPSALARIO, "HoraCatedra");
  // A code that no employee has opens the look-up by itself. Once that is left, there is no name
  // to show, and the next look-up has no employee to list rows for.
  user.Type(HSL::EMPLEADO, "NADIE");
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "");
  user.Press("?CallLookup:5");
  EXPECT_THAT(user.Codes(), IsEmpty());
  user.Hit(KeyCode::Escape);

  user.Type(HSL::EMPLEADO, "A");
  user.Type(HSL::F_AUMENTO, "01.02.2025");
  user.Press("?CallLookup:5");
  // C's row 202600000002 is left out: the look-up follows the employee in the form.
  EXPECT_THAT(user.Codes(), ElementsAre("202600000001"));
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  EXPECT_THAT(
      Salary(2, "TIPO_NOM, N_HRS_P, TPSALARIO, CNSEMD"), ElementsAre("QU|0|H|202600000001"));
  EXPECT_EQ(Link("A"), "2025-02-01|2");
  EXPECT_EQ(Link("C"), "|0");
}

TEST_F(Salaries, TheTypeDecidesWhatIsAskedFor) {
  struct Case {
    std::string stored;
    std::string chosen;
    Field asked;
    std::string after_ok;  // An entry that is required and blank opens its look-up.
  };
  // A small letter counts as its capital, as n and h show. X matches no choice, so the type is
  // blank, but the form asks for the same entry as for h, and OK opens the same look-up.
  for (const auto& [stored, chosen, asked, after_ok] : std::vector<Case>{
           {"", "Normal", HSL::SALARIO, kBrowse},
           {"n", "Normal", HSL::SALARIO, kBrowse},
           {"h", "HoraCatedra", HSL::CNSEMD, "Historico de Empleados Docentes"},
           {"X", "", HSL::CNSEMD, "Historico de Empleados Docentes"},
           {"F", "Flexible", HSL::CNSEMPB, "Plantilla de Beneficios por Empleado"},
       }) {
    SCOPED_TRACE(stored);
    Query("UPDATE HSL SET TPSALARIO = '" + stored + "'");
    OpenRow(0);
    EXPECT_EQ(user.Shown(HSL::TPSALARIO), chosen);
    // One of the three entries is in view at a time, so a type that showed two of them would fail
    // here.
    for (const Field& field : std::vector<Field>{HSL::SALARIO, HSL::CNSEMD, HSL::CNSEMPB}) {
      EXPECT_EQ(user.Sees(field), field.Is(asked)) << field.name();
    }
    EXPECT_EQ(user.Sees(HSL::PLUS), stored == "F");
    user.Press("?OK");
    EXPECT_EQ(user.title(), after_ok);
  }
}

TEST_F(Salaries, CurrencyAndPolicyAreStoredOnlyWithAnotherCurrency) {
  Add({MND::MONEDA}, {{"USD"}});
  Add({PLT::CODIGO, PLT::TIPO}, {{"CERT", "Documento"}, {"TRM", "Politica"}});
  OpenRow(0);
  user.Tick(HSL::OTRAMND);
  user.Type(HSL::MONEDA, "USD");
  user.Press("?OK");
  // The missing policy makes OK open the look-up, which leaves out CERT because its type is
  // Documento. Choosing TRM lets the save go on, with no second OK.
  EXPECT_THAT(user.Codes(), ElementsAre("TRM"));
  user.Hit(KeyCode::Enter);
  EXPECT_THAT(Salary(1, "OTRAMND, MONEDA, POLITICA"), ElementsAre("1|USD|TRM"));

  // Back on the list, Enter opens the same row again. Without the tick, the currency and policy
  // stored a moment ago have to be blanked.
  user.Hit(KeyCode::Enter);
  user.Tick(HSL::OTRAMND, false);
  user.Press("?OK");
  EXPECT_THAT(Salary(1, "OTRAMND, MONEDA, POLITICA"), ElementsAre("0||"));
}

TEST_F(Salaries, ASalaryThatSecurityHidStaysHidden) {
  SecureField("HSL", "?HSL:SALARIO", "SFCNV");
  SecureField("HSL", "?mem:sal_h", "SFCNV");
  OpenRow(0);
  // Choosing this type normally brings the salary into view, so the form must not undo what
  // security hid when it arranges its entries again.
  user.Choose(HSL::TPSALARIO, "Normal");
  EXPECT_FALSE(user.Sees(HSL::SALARIO) || user.Sees("?mem:sal_h"));
}

}  // namespace
}  // namespace nomina
