/*
 * Drives the INC form and browse through a simulated user, and checks which controls a value
 * shows, what is saved, and which types an employee's list holds. Values set in the global record
 * buffers, inside the procedure given to user.Open, are what the screen starts from. The parameter
 * row that TieToUnions writes has to be there before the screen opens, as both the REL_SINDICAL
 * control and the list depend on it.
 */
#include "classes/screens.h"
#include "siblings/kd80/classes.h"
#include "siblings/kd80/employees.h"
#include "support/user.h"

namespace nomina {
namespace {

class Incapacities : public ScreenTest {
 protected:
  // Which of the controls that depend on another are shown.
  Texts Dependents() const {
    // The result keeps this order, and the cases compare it as a whole. A new dependent control
    // has to be added here, or no case can notice it.
    const std::vector<Field> all{
        INC::REL_SINDICAL, INC::AGRUP_CPT_V,  INC::AGRUP_CPT_H, INC::N_DIAS,
        INC::N_VAR_TRAB,   INC::CPTO_PRIM,    INC::PORC_PRIM,   INC::SAL_PRIM,
        INC::CPTO_NPAG,    INC::CPTO_B,       INC::TP_AJUSTE,   INC::TP_BONF,
        INC::CPTO_BONF,    INC::TIM_PRORROGA, INC::PAGA_BONF,   INC::PAGA_AJUSTE,
    };
    Texts shown;
    for (const Field& field : all) {
      if (user.Sees(field)) shown.push_back(field.name());
    }
    return shown;
  }

  // The second row says S whatever the answer, so with "N" a reader that took any row but the
  // first would be found out.
  static void TieToUnions(const char* answer) {
    Query("DELETE FROM TAO");
    Add(TAO::Record.fields(), {{"01", answer}, {"02", "S"}});
  }

  Texts ListedFor(const std::string& employee) {
    user.Open([=] {
      INE::EMPLEADO = employee;
      CO2::BRWINC();
    });
    return user.Codes();
  }
};

TEST_F(Incapacities, EachValueShowsTheControlsThatDependOnIt) {
  struct Case {
    Field field;
    Value value;
    Texts shown;
  };
  const Texts average{"AGRUP_CPT_V", "AGRUP_CPT_H", "N_DIAS", "N_VAR_TRAB"};
  // An empty SAL_INC shows what M does, while an unknown letter such as x shows nothing. For
  // AJUSTE_B, n counts as S does.
  const std::vector<Case> cases{
      {INC::SAL_INC, "B", {}},
      {INC::SAL_INC, "A", {}},
      {INC::SAL_INC, "x", {}},
      {INC::SAL_INC, "p", {"N_VAR_TRAB"}},
      {INC::SAL_INC, "M", average},
      {INC::SAL_INC, "", average},
      {INC::DIAS_PRIM, 2, {"CPTO_PRIM", "PORC_PRIM", "SAL_PRIM"}},
      {INC::DIAS_NPAG, 1, {"CPTO_NPAG"}},
      {INC::AJUSTE_B, "S", {"CPTO_B", "TP_AJUSTE"}},
      {INC::AJUSTE_B, "n", {"CPTO_B", "TP_AJUSTE"}},
      {INC::PORC_BONF, 0.5, {"TP_BONF", "CPTO_BONF"}},
      {INC::CTLPRORROGA, 1, {"TIM_PRORROGA", "PAGA_BONF", "PAGA_AJUSTE"}},
      {TAO::POR_SINDICATO, "S", {"REL_SINDICAL"}},
  };
  for (const Case& each : cases) {
    user.Open(
        [&] {
          // Under B and N nothing is shown, so whatever appears comes from the case's own field.
          // The case is set after them because it may be one of these two fields.
          INC::SAL_INC = "B";
          INC::AJUSTE_B = "N";
          each.field.Set(each.value);
          CO2::FRMINC();
        },
        ViewRecord);
    EXPECT_EQ(Dependents(), each.shown) << each.field.name() << " = " << each.value.text();
  }
}

TEST_F(Incapacities, ANewTypeIsSavedWithItsDefaultsAndWithWhatWasHiddenAgain) {
  Add({CPT::CONCEPTO}, {{"1430"}});
  user.Open(CO2::FRMINC, InsertRecord);
  user.Type(INC::INCAPC, "EG");
  user.Type(INC::DIAS_PRIM, "2");
  EXPECT_EQ(user.focus(), "?INC:CPTO_PRIM");
  user.Type(INC::CPTO_PRIM, "1430");
  // Zero days hide the concept again but don't clear it: 1430 is still saved beside the 0.
  user.Type(INC::DIAS_PRIM, "0");
  EXPECT_FALSE(user.Sees(INC::CPTO_PRIM));
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT SAL_INC, ORIGEN, AJUSTE_B, DIAS_PRIM, CPTO_PRIM FROM INC"),
              ElementsAre("I|S|N|0|1430"));
}

TEST_F(Incapacities, ControlledExtensionsNeedARangeTableKnownByTwoCharacters) {
  Add({CTI::CLASE_TIMP}, {{"IN"}});
  user.Open(CO2::FRMINC, InsertRecord);
  user.Type(INC::INCAPC, "EG");
  user.Tick(INC::CTLPRORROGA);
  user.Press("?OK");
  // OK with the required table left empty has opened its lookup; closing that without a choice
  // returns to the entry.
  user.Press("?Close");
  EXPECT_EQ(user.focus(), "?INC:TIM_PRORROGA");

  // Only the first two characters are looked up. ZZ is unknown, so the lookup opens and Enter
  // takes its row IN in place of the text; IN 2026 is known by its IN and is saved whole.
  user.Type(INC::TIM_PRORROGA, "ZZ 2026");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown(INC::TIM_PRORROGA), "IN");
  user.Type(INC::TIM_PRORROGA, "IN 2026");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT TIM_PRORROGA FROM INC"), ElementsAre("IN 2026"));
}

TEST_F(Incapacities, ALongUnionRelationIsNotCutByChoosingOrSavingIt) {
  TieToUnions("S");
  Add({RSI::CODIGO}, {{"SINTRATEX"}});
  Add({INC::INCAPC}, {{"EG"}});
  user.Open(CO2::BRWINC);
  user.Press("?Change:3");
  user.Press("?CallLookup:2");
  user.Press("?Select:2");
  user.Press("?OK");
  // The second change reads the nine characters back from the table, so saving another field could
  // cut them too.
  user.Press("?Change:3");
  user.Type(INC::DESCRIPCION, "General");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT DESCRIPCION, REL_SINDICAL FROM INC"), ElementsAre("General|SINTRATEX"));
}

TEST_F(Incapacities, TheListHoldsTheTypesOfTheEmployeesUnionRelation) {
  // Employee 3 has B'2 and the type BA has B', so they meet on the first two characters, and the
  // quote has to survive the building of the condition.
  Add({EMP::EMPLEADO, EMP::REL_SINDICAL}, {{"1", "A1"}, {"2", ""}, {"3", "B'2"}});
  Add({INC::INCAPC, INC::REL_SINDICAL}, {{"AA", "A1"}, {"AB", "A1"}, {"BA", "B'"}, {"NO", ""}});
  const Texts all{"AA", "AB", "BA", "NO"};
  EXPECT_EQ(ListedFor("1"), all) << "No parameters";
  TieToUnions("N");
  EXPECT_EQ(ListedFor("1"), all) << "Only the first row counts";

  TieToUnions("S");
  EXPECT_THAT(ListedFor("1"), ElementsAre("AA", "AB"));
  EXPECT_THAT(ListedFor("3"), ElementsAre("BA"));
  EXPECT_EQ(ListedFor("2"), all);
  EXPECT_EQ(ListedFor(""), all);

  // AND binds tighter than OR: without parentheses around this condition, BA would be listed for
  // employee 1 as well.
  RestrictSelfService("INC", "INCAPC = 'AB' OR INCAPC = 'BA'");
  EXPECT_THAT(ListedFor("1"), ElementsAre("AB")) << "An OR doesn't widen the union's condition";
  RestrictSelfService("INC", "NO_SUCH_COLUMN = 1");
  EXPECT_THAT(ListedFor("1"), IsEmpty());
}

}  // namespace
}  // namespace nomina
