/*
 * Tests the tax and seniority bracket screens, CO2::BRWIMP and CO2::BRWTAG, through the simulated
 * user. Each fixture stores its classes before a test opens a screen, and the tests then check the
 * lists, the prompts and what pressing OK leaves behind.
 */
#include "siblings/kd80/tax_tables.h"
#include "support/user.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

class TaxTables : public ScreenTest {
 protected:
  TaxTables() {
    Add({CTI::CLASE_TIMP, CTI::DESCRIPCION, CTI::DESC01, CTI::DESC03, CTI::DES_C_C04},
        {{"RF", "Retención", "Tarifa", "Base", "Unidad"}, {"SO", "Solidaridad", "Aporte"}});
    // The rows of RF are stored out of order, and "rf" differs from it only in case, so that both
    // the sorting and the exact match of the code show in the list.
    Add({TIM::CLASE_TIMP, TIM::LIMITE_INF}, {{"RF", 95}, {"rf", 50}, {"RF", -1}, {"SO", 4}});
  }

  std::string Prompt(const Field& entry) const { return user.window()[entry].prompt; }
};

TEST_F(TaxTables, AClassListsOnlyTheBracketsThatSpellItsCodeByLowerLimit) {
  user.Open(CO2::BRWIMP);
  EXPECT_THAT(user.Rows("?List"), ElementsAre(HasSubstr("RF|-1,0000"), HasSubstr("RF|95,0000")));
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Codes("?List"), ElementsAre("SO"));
}

// Each prompt shows a different source: 01 and 04 take the names in the class, 02 has none there
// and keeps its own, and 03 takes the one from field security although the class says "Base".
TEST_F(TaxTables, ABracketsPromptsAreNamedByItsClassUnlessFieldSecurityNamesThem) {
  SecureField("TIM", "?TIM:VAR_IMP_03", "SFCPROMPT", "Base gravable");
  for (const char* button : {"?Insert", "?Change"}) {
    user.Open(CO2::BRWIMP);
    user.Press(button);
    EXPECT_EQ(user.Shown(CTI::DESCRIPCION), "Retención");
    EXPECT_EQ(Prompt(TIM::VAR_IMP_01), "Tarifa");
    EXPECT_EQ(Prompt(TIM::VAR_IMP_02), "Variable de Impuesto - 02 :");
    EXPECT_EQ(Prompt(TIM::VAR_IMP_03), "Base gravable");
    EXPECT_EQ(Prompt(TIM::CAMPO_IMP_04), "Unidad");
  }
}

// The bracket changed is the highlighted one, with limit -1. Its first prompt stays "Tarifa"
// although the new class calls that value "Aporte".
TEST_F(TaxTables, ABracketMovedToAnotherClassKeepsItsPromptsAndLeavesTheList) {
  user.Open(CO2::BRWIMP);
  user.Press("?Change");
  user.Type(TIM::CLASE_TIMP, "XX");
  EXPECT_EQ(user.Shown(CTI::DESCRIPCION), "");
  user.Type(TIM::CLASE_TIMP, "SO");
  EXPECT_EQ(user.Shown(CTI::DESCRIPCION), "Solidaridad");
  EXPECT_EQ(Prompt(TIM::VAR_IMP_01), "Tarifa");
  user.Press("?OK");
  EXPECT_THAT(user.Rows("?List"), ElementsAre(HasSubstr("RF|95,0000")));
}

class SeniorityTables : public ScreenTest {
 protected:
  SeniorityTables() { Add(CTA::Record.fields(), {{"PA", "Prima"}, {"QU", "Quinquenios"}}); }
};

// The stored bracket is spelled "qu", so it must not show under QU: the new one is the only row
// expected. Its lower limit of 10 exceeds its upper limit of 5 and is accepted all the same.
TEST_F(SeniorityTables, ANewBracketIsAValueOfTheHighlightedClassAndItsLimitsAreNotChecked) {
  Add({TAG::CLASE_ANTG, TAG::LIMITE_INF}, {{"qu", 1}});
  user.Open(CO2::BRWTAG);
  user.Hit(KeyCode::Down);
  user.Press("?Insert");
  EXPECT_EQ(user.Shown(CTA::DESCRIPCION), "Quinquenios");
  user.Type(TAG::LIMITE_INF, "10");
  user.Type(TAG::LIMITE_SUP, "5");
  user.Press("?OK");
  EXPECT_THAT(user.Rows("?List"), ElementsAre("10,000|5,000|0,000|V"));
}

// Only the exact codes "N" and "P" are kept. Anything else shows as "Dias", and pressing OK
// without an edit turns it into "D".
TEST_F(SeniorityTables, TheKindOfBonusIsSavedAsItIsShown) {
  const struct {
    const char *stored, *shown, *saved;
  } cases[]{{"N", "No", "N"}, {"P", "Porc", "P"}, {"", "Dias", "D"}, {"p", "Dias", "D"}};
  for (const auto& [stored, shown, saved] : cases) {
    Query("DELETE FROM TAG");
    Add({TAG::CLASE_ANTG, TAG::TP_PRIM}, {{"PA", stored}});
    user.Open(CO2::BRWTAG);
    user.Press("?Change");
    EXPECT_EQ(user.Shown(TAG::TP_PRIM), shown);
    user.Press("?OK");
    EXPECT_THAT(Query("SELECT TP_PRIM FROM TAG"), ElementsAre(saved));
  }
}

}  // namespace
}  // namespace nomina
