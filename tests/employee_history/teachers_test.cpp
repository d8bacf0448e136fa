/*
 * Drives the period browse of one employee, and the subject form below it, by simulated key
 * presses, then checks what the windows show and what reached the tables. The fixture seeds two
 * employees with one period each and opens the history of A, so a test body starts inside that
 * window. Levels are read while the subject form opens, which is why AddLevels has to run before
 * StartSubject.
 */
#include "employee_history/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/employee_history.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "support/user.h"

namespace nomina {
namespace {

// The browse takes its employee from the record that Find leaves current, so Find must come first.
// The closure copies the pointer and not the letters: pass a literal, which outlives it.
Procedure HistoryOf(const char* employee) {
  return [=] {
    Find(EMP::EMPLLAVE, {employee});
    QVCO2::BRWEMPH();
  };
}

class Teachers : public ScreenTest {
 protected:
  Teachers() {
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE, EMP::DPTO, EMP::CCOSTO, EMP::CLASIF_B},
        {{"A", "Muñoz", "Ana", "D1", "C1", "B7"}, {"B", "Peña", "Luis"}});
    Add({EMPH::CNSEMPH, EMPH::EMPLEADO}, {{"202000000001", "A"}, {"202000000002", "B"}});
    Add(ASIG::Record.fields(), {{"ALG", "Álgebra"}});
    user.Open(HistoryOf("A"));
  }

  // Departments are common to all companies, and cost centres each company's own.
  static void AddLevels() {
    Add(DTR::Record.fields(),
        {{"1", "DEPTO", 0, "Facultad :"},
         {"2", "Ccosto", 1},
         {"3", "Proyecto", 0, "Proyecto :"},
         {"4", "Area", 0}});
    // Company 01 lists level 9, which DTR does not describe, and level 4 is listed for 02 alone.
    Add(TRC::Record.fields(), {{"01", "1"}, {"01", "2"}, {"01", "3"}, {"01", "9"}, {"02", "4"}});
    Add(DTS::Record.fields(),
        {{"Depto", "D1", "Ciencias"}, {"Depto", "D2", "Artes"}, {"Ccosto", "C9", "Común"}});
    // C9 is in DTS and under company 02, and D3 is only here: a level that read the wrong table
    // would offer one of them.
    Add(DTX::Record.fields(),
        {{"Ccosto", "C1", "01", "Sede"},
         {"Ccosto", "C2", "01", "Anexo"},
         {"Ccosto", "C9", "02", "Ajeno"},
         {"Depto", "D3", "01", "Propio"}});
  }

  void StartSubject() {
    user.Press("?Insert");
    user.Type(EMPM::ASIGNATRURA, "ALG");
  }
};

TEST_F(Teachers, EveryAttemptToSaveANewPeriodDrawsANumber) {
  const std::string year = std::to_string(Date::Today().calendar().year);
  // The counter starts at 6. The failed UPDATE leaves it there, the failed INSERT comes after 7
  // was drawn, and the last attempt draws 8, so 7 is used up without a row.
  Add(CNS::Record.fields(), {{"ZUKPEMPH", 6}});
  GLO::MODULO = "OTRO";
  user.Press("?Insert:3");
  for (const char* statement : {"UPDATE CNS", "INTO EMPH"}) {
    FailWhenSqlHas(statement);
    user.Press("?OK");
    user.Dismiss();
    EXPECT_EQ(GLO::MODULO, "OTRO");
  }
  StopFailing();
  EXPECT_EQ(user.Shown(EMPH::CNSEMPH), year + "00000007");
  user.Press("?OK");

  user.Press("?Change:3");
  user.Type(EMPH::ESTADO, "A");
  user.Press("?OK");
  EXPECT_THAT(user.Codes(), ElementsAre("202000000001", year + "00000008"));
  EXPECT_THAT(Query("SELECT 1 FROM AUD"), IsEmpty());
}

TEST_F(Teachers, ACounterBeyondEightDigitsRefusesTheInsert) {
  // The next value, 100,000,000, would take nine digits, while a code has room for the year and
  // eight.
  Add(CNS::Record.fields(), {{"ZUKPEMPH", 99'999'999}});
  user.Press("?Insert:3");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("ocho cifras"));
  user.Press("?Cancel");
  EXPECT_THAT(user.Codes(), ElementsAre("202000000001"));
}

TEST_F(Teachers, EachWindowKeepsItsOwnEmployeesName) {
  User other;
  // B's window opens last, so a name kept in shared state would be B's by the time A's form is
  // shown.
  other.Open(HistoryOf("B"));
  user.Press("?Change:3");
  EXPECT_EQ(user.Shown("?GLO:NOMBRE"), "Muñoz Ana");
  EXPECT_EQ(other.Shown("?GLO:NOMBRE"), "Peña Luis");

  for (void (*browse)() : {QVCO2::BRWEMPB, QVCO2::BRWEMPB_I}) {
    user.Open([&] {
      Find(EMP::EMPLLAVE, {"A"});
      browse();
    });
    EXPECT_EQ(user.Shown("?GLO:NOMBRE"), "Muñoz Ana") << user.title();
    user.Press("?Insert:3");
    EXPECT_EQ(user.Shown("?GLO:NOMBRE"), "Muñoz Ana") << user.title();
  }
}

TEST_F(Teachers, ASubjectStartsFromItsTeacherAndKeepsWhatIsHidden) {
  user.Press("?Insert");
  EXPECT_FALSE(user.Sees("?TAB2") || user.Sees(EMPM::HORAS) || user.Sees(EMPM::FACTOR));
  user.Type(EMPM::ASIGNATRURA, "A");
  user.Hit(KeyCode::Enter);
  user.Choose(EMPM::TIPO, "Honorarios");
  user.Type(EMPM::HORAS, "20");
  // Changing the type hides the hours but does not clear them: the 20 is still in the saved row.
  user.Choose(EMPM::TIPO, "Valor");
  user.Tick(EMPM::INDFACTOR);
  user.Press("?OK");
  EXPECT_EQ(user.focus(), "?EMPM:FACTOR");
  user.Type(EMPM::FACTOR, "1,5");
  user.Press("?OK");
  EXPECT_THAT(user.Rows("?List"), ElementsAre("ALG|Álgebra|V||0,00|1|1,50|C1|20||D1|0"));
  // None of this was typed: the classification, like C1 and D1 above, comes from the employee and
  // the code from the open period.
  EXPECT_THAT(
      Query("SELECT EMPLEADO, CNSEMPH, CLASIF_B FROM EMPM"), ElementsAre("A|202000000001|B7"));

  user.Press("?Delete:3");
  user.Dismiss("?Yes");
  EXPECT_THAT(user.Dismiss(), HasSubstr("EMPM"));
}

TEST_F(Teachers, OnlyTheCompanysKnownLevelsGetALine) {
  AddLevels();
  StartSubject();
  Texts prompts;
  // The last child of a line holds the description of its code. Level 2 has no prompt in DTR, so
  // its line shows "Centro de Costo :".
  for (const Control& line : user.window()["?TAB2"].children) {
    if (Window::Visible(line)) prompts.push_back(line.prompt + " " + line.children.back().text);
  }
  EXPECT_THAT(prompts, ElementsAre("Facultad : Ciencias", "Centro de Costo : Sede"));
}

TEST_F(Teachers, ALevelTakesItsCodesFromAllCompaniesOrFromTheUsersOwn) {
  AddLevels();
  StartSubject();
  user.Type(EMPM::DPTO, "D3");
  EXPECT_THAT(user.Codes(), ElementsAre("D1", "D2"));
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown("?LOC:DESCRIPCION_1"), "Artes");

  user.Type(EMPM::CCOSTO, "C9");
  EXPECT_THAT(user.Codes(), ElementsAre("C1", "C2"));
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.focus(), "?EMPM:CCOSTO");
  // C9 is still in the field, so OK opens the list again; Enter takes C2 and the save goes on
  // without a second OK.
  user.Press("?OK");
  user.Hit(KeyCode::Enter);
  EXPECT_THAT(Query("SELECT DPTO, CCOSTO FROM EMPM"), ElementsAre("D2|C2"));
}

TEST_F(Teachers, LevelsThatCannotBeReadAreReportedAndKeepTheirCodes) {
  AddLevels();
  FailWhenSqlHas("FROM TRC");
  user.Press("?Insert");
  EXPECT_THAT(user.Dismiss(), HasSubstr("simulated failure"));
  user.Type(EMPM::ASIGNATRURA, "ALG");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT TIPO, DPTO, CCOSTO FROM EMPM"), ElementsAre("H|D1|C1"));
}

}  // namespace
}  // namespace nomina
