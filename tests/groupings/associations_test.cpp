/*
 * Drives the screens that tie associations to concepts and concepts to employees, and checks
 * lists, deletes, look-ups and self-service limits. The highlighted association decides which
 * concepts show, and the highlighted concept which employees, so a move in one list refills those
 * below it. The fixture leaves gaps on purpose: an association without concepts, a concept without
 * a description and an employee who belongs to nothing. Rows are compared as text, with the
 * columns joined by bars.
 */
#include "groupings/screens.h"
#include "siblings/kd80/concepts.h"
#include "siblings/kd80/employees.h"
#include "siblings/kd80/groupings.h"
#include "support/user.h"

namespace nomina {
namespace {

constexpr const char* kConcepts = "?List";
constexpr const char* kEmployees = "?List:2";

class Associations : public ScreenTest {
 protected:
  Associations() {
    Add({EMP::EMPLEADO, EMP::APELLIDO, EMP::NOMBRE, EMP::TIPO_NOM, EMP::CLASE_NOM},
        {{"E1", "Muñoz", "Ana", "QU", "OP"},
         {"E2", "Ortiz", "Raúl", "MENS", "AD"},
         {"E3", "Fernández de la Concepción", "María de los Ángeles", "QU", "OP"}});
    Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"10", "Ahorro"}, {"20", "Cuota"}});
    Add(ASO::Record.fields(), {{"FOND", "Fondo"}, {"SIND", "Sindicato"}, {"VACA", "Vacía"}});
    // Concept 99 has no CPT row, so it is listed with an empty description, and VACA gets no
    // concepts at all.
    Add(ASCP::Record.fields(), {{"FOND", "10"}, {"FOND", "20"}, {"FOND", "99"}, {"SIND", "20"}});
    Add(ASE::Record.fields(),
        {{"E1", "FOND", "10", 2.5, 0.0, 1},
         {"E2", "FOND", "10", 0.0, 185000.0, 10},
         {"E1", "FOND", "20"},
         {"E2", "FOND", "99"},
         {"E1", "SIND", "20"},
         {"E2", "SIND", "20"}});
  }
};

TEST_F(Associations, ThreeListsFollowEachOther) {
  user.Open(CO2::BRWASO_EMP);
  EXPECT_THAT(user.Rows(kConcepts), ElementsAre("10|Ahorro|FOND", "20|Cuota|FOND", "99||FOND"));
  // Type and class are joined and cut to four characters: QU and OP give QUOP, but MENS and AD
  // give MENS.
  EXPECT_THAT(user.Rows(kEmployees),
              ElementsAre("E1|Muñoz Ana|Activo|QUOP|2,50|0,00|1|FOND|10",
                          "E2|Ortiz Raúl|Activo|MENS|0,00|185.000,00|10|FOND|10"));
  user.Hit(KeyCode::End);
  EXPECT_THAT(user.Rows(kConcepts), IsEmpty());
  EXPECT_THAT(user.Rows(kEmployees), IsEmpty());
}

TEST_F(Associations, ASelfServiceUserSeesOnlyTheirOwnRowsAtEveryMoment) {
  // The OR matters: joined to the list's own conditions without brackets, its second half would
  // bring in Muñoz's rows from other concepts too.
  RestrictSelfService("ASE", "APELLIDO = 'Nadie' OR APELLIDO = 'Muñoz'");
  const auto own_row = [](const std::string& parents) {
    return ElementsAre(testing::AllOf(testing::StartsWith("E1|"), testing::EndsWith(parents)));
  };
  user.Open(CO2::BRWASO_EMP);
  EXPECT_THAT(user.Rows(kEmployees), own_row("FOND|10"));
  // Rows count from 0, so this is concept 20. The Down that follows reaches 99, whose one employee
  // is E2, and the list must be empty.
  user.ClickRow(kConcepts, 1);
  EXPECT_THAT(user.Rows(kEmployees), own_row("FOND|20"));
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows(kEmployees), IsEmpty());
  user.ClickRow("?Browse:1", 1);
  EXPECT_THAT(user.Rows(kEmployees), own_row("SIND|20"));
  user.Edit(ASO::ASOCIACION, "F");
  EXPECT_THAT(user.Rows(kEmployees), own_row("FOND|10"));
  // Searching for a hidden employee must not bring the row into view.
  user.Edit(ASE::EMPLEADO, "E2");
  EXPECT_THAT(user.Rows(kEmployees), own_row("FOND|10"));
  user.Edit(ASCP::CONCEPTO, "2");
  EXPECT_THAT(user.Rows(kEmployees), own_row("FOND|20"));
}

TEST_F(Associations, ARefusedConditionShowsNobodyAndALongOneIsNotCut) {
  // E1 and E2 both belong to the first concept, so a condition that was dropped would show two
  // codes. The last one has its real test after 3000 blanks; cut short, it would read 1 = 1 and
  // let both through.
  const std::vector<std::pair<std::string, Texts>> cases{
      {"NO_EXISTE = 1", {}},
      {"1 = 0) OR (1 = 1", {}},
      {"EMPLEADO = 'E2' --", {"E2"}},
      {"EMPLEADO = 'E2';", {"E2"}},
      {"1 = 1" + std::string(3000, ' ') + "AND EMPLEADO = 'E2'", {"E2"}},
  };
  for (const auto& [condition, employees] : cases) {
    RestrictSelfService("ASE", condition);
    user.Open(CO2::BRWASO_EMP);
    EXPECT_EQ(user.Codes(kEmployees), employees) << condition;
  }
}

TEST_F(Associations, NothingIsDeletedWhileRowsShowUnderIt) {
  user.Open(CO2::BRWASO_EMP);
  user.Hit(KeyCode::Down);
  user.Hit(KeyCode::Delete);
  EXPECT_EQ(user.title(), "Error de Borrado");
  EXPECT_EQ(user.Dismiss(), "Debe borrar primero los Conceptos x Asociación");
  user.Press("?Delete");
  EXPECT_EQ(user.Dismiss(), "Debe borrar primero los Empleados x Asociación");

  // The order is from the bottom up: SIND's two employees, then its concept 20, then SIND itself.
  // Any other order would meet one of the two refusals above.
  for (const char* button : {"?Delete:2", "?Delete:2", "?Delete", "?Delete:3"}) {
    user.Press(button);
    user.Dismiss("?Yes");
  }
  EXPECT_THAT(user.Codes(), ElementsAre("FOND", "VACA"));
}

TEST_F(Associations, HiddenEmployeesPassTheGuardButNotTheRelationRule) {
  RestrictSelfService("ASE", "EMPLEADO = 'E1'");
  user.Open(CO2::BRWASO_EMP);
  // Row 2 is concept 99, whose only employee, E2, is hidden here. The list looks empty, so the
  // question is asked, and the delete is refused after the Yes.
  user.ClickRow(kConcepts, 2);
  user.Press("?Delete");
  user.Dismiss("?Yes");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Empleados por Asociación"));
  EXPECT_THAT(user.Codes(kConcepts), ElementsAre("10", "20", "99"));
}

TEST_F(Associations, WithoutRightsADeleteIsAViewAndNeedsNoGuard) {
  Grant("Co2:BrwASO_EMP", "");
  user.Open(CO2::BRWASO_EMP);
  // FOND has concepts, which would stop a real delete with a message; here the form opens at once.
  user.Press("?Delete:3");
  ASSERT_EQ(user.title(), "Registro de Asociaciones");
  EXPECT_FALSE(user.CanUse(ASO::DESCRIPCION));
}

TEST_F(Associations, AConceptIsLookedUpAndDescribed) {
  user.Open(CO2::BRWASO);
  user.Hit(KeyCode::End);
  user.Press("?Insert");
  // No concept 15 exists, so a look-up opens at the next code, 20, and Enter takes it.
  user.Type(ASCP::CONCEPTO, "15");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown(CPT::DESCRIPCION), "Cuota");
  user.Press("?OK");
  EXPECT_EQ(user.Highlighted(), "VACA");
  EXPECT_THAT(user.Rows(kConcepts), ElementsAre("20|Cuota"));
}

TEST_F(Associations, AnEmployeeJoinsTheHighlightedConceptOnce) {
  user.Open(CO2::BRWASO_EMP);
  user.ClickRow(kConcepts, 1);
  user.Press("?Insert:2");
  EXPECT_EQ(user.Shown(ASO::DESCRIPCION), "Fondo");
  EXPECT_EQ(user.Shown(CPT::DESCRIPCION), "Cuota");
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "");

  user.Type(ASE::COND_PER, "11");
  EXPECT_THAT(user.Dismiss(), HasSubstr("entre 0 y 10"));
  EXPECT_EQ(user.focus(), "?ASE:COND_PER");
  user.Type(ASE::COND_PER, "10");
  user.Type(ASE::PORCENT, "1,5");
  // E1 is already under FOND and 20. The refusal leaves the form open with its percentage and
  // condition, which the row saved later still carries.
  user.Type(ASE::EMPLEADO, "E1");
  user.Press("?OK");
  EXPECT_THAT(user.Dismiss(), HasSubstr("Ya existe"));

  user.Type(ASE::EMPLEADO, "E3");
  // The name is cut to 35 characters here.
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Fernández de la Concepción María de");
  user.Edit(ASE::EMPLEADO, "E2");
  user.Press("?CallLookup");
  // Leaving the look-up without a choice must still describe the code in the field, not the
  // employee shown before.
  user.Hit(KeyCode::Escape);
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Ortiz Raúl");
  user.Press("?OK");
  EXPECT_EQ(user.Rows(kEmployees).back(), "E2|Ortiz Raúl|Activo|MENS|1,50|0,00|10|FOND|20");
  user.Press("?Change:2");
  EXPECT_EQ(user.Shown("?GLO:APENMB"), "Ortiz Raúl");
}

}  // namespace
}  // namespace nomina
