/*
 * Checks the rules of the two interests of a CMP loan class, its defaults, its optional tabs and
 * its lookups. The fixture adds one concept and one currency, so that a lookup's first row is
 * known. Current and Late write the state of four matching controls of each interest as a short
 * text in the same order, which lets one expectation serve both.
 */
#include "classes/screens.h"
#include "siblings/kd80/classes.h"
#include "support/user.h"

namespace nomina {
namespace {

class Loans : public ScreenTest {
 protected:
  Loans() {
    Add({CPT::CONCEPTO}, {{"2210"}});
    Add({MND::MONEDA}, {{"DTF"}});
  }

  // A character for each control: "-" hidden, "s" shown, "R" shown and required.
  std::string States(const std::vector<Field>& fields) const {
    std::string states;
    for (const Field& field : fields) {
      // Being hidden is asked first, so a control that is required but hidden still gives "-".
      states += !user.Sees(field) ? '-' : user.window()[field].required ? 'R' : 's';
    }
    return states;
  }
  std::string Current() const {
    return States({CMP::FACTOR_I, CMP::MONEDAINT, CMP::MNJSPREED, CMP::PORSPREED});
  }
  std::string Late() const {
    return States({CMP::FACTOR_IM, CMP::MONEDAINTM, CMP::MNJSPREED_IM, CMP::PORSPREED_IM});
  }

  void InsertClass() {
    user.Open(CO2::FRMCMP, InsertRecord);
    user.Type(CMP::CLASE_PRE, "VIVI");
  }
};

TEST_F(Loans, EachInterestAsksForWhatItsTypeNeeds) {
  struct Case {
    Row concept_type_and_spread;
    std::string percentage_currency_and_spread;
  };
  // No concept hides all four, whatever the type. An empty type counts as Factor, and the case of
  // the letters doesn't matter: MONEDA with s shows and requires both the currency and the
  // spread's percentage.
  const std::vector<Case> cases{
      {{"", "Moneda", "S"}, "----"},     {{"2210", "Factor", "S"}, "R---"},
      {{"2210", "", ""}, "R---"},        {{"2210", "Moneda", "N"}, "-Rs-"},
      {{"2210", "MONEDA", "s"}, "-RsR"},
  };
  for (const auto& [values, states] : cases) {
    const auto view_with = [this, &row = values](const std::vector<Field>& fields) {
      user.Open(
          [&] {
            for (std::size_t i = 0; i < row.size(); ++i) fields[i].Set(row[i]);
            CO2::FRMCMP();
          },
          ViewRecord);
      return Current() + " " + Late();
    };
    // Each call fills in one interest only, so the four dashes show that its rules leave the other
    // alone.
    EXPECT_EQ(view_with({CMP::CPTO_I, CMP::TIPINT, CMP::MNJSPREED}), states + " ----");
    EXPECT_EQ(view_with({CMP::CPTO_IM, CMP::TIPINT_IM, CMP::MNJSPREED_IM}), "---- " + states);
  }
}

TEST_F(Loans, TheRulesFollowTheDropListsAndAreMetBeforeSaving) {
  InsertClass();
  user.Type(CMP::CPTO_I, "2210");
  // Typing the concept alone shows nothing yet. OK applies the rules, and the empty FACTOR_I, now
  // shown and required, takes the focus instead of the class being saved.
  EXPECT_EQ(Current(), "----");
  user.Press("?OK");
  EXPECT_EQ(user.focus(), "?CMP:FACTOR_I");
  user.Type(CMP::FACTOR_I, "1,5");

  user.Choose(CMP::TIPINT, "Moneda");
  user.Choose(CMP::MNJSPREED, "S");
  // The empty currency opens its lookup, and once DTF is chosen the next required entry still
  // empty is the percentage.
  user.Press("?OK");
  user.Press("?Select:2");
  EXPECT_EQ(user.focus(), "?CMP:PORSPREED");
  user.Type(CMP::PORSPREED, "-0,25");
  user.Press("?OK");
  // FACTOR_I keeps its 1.5 although Moneda has hidden it. The last three values are defaults of a
  // new class.
  EXPECT_THAT(Query("SELECT FACTOR_I, TIPINT, MONEDAINT, PORSPREED, TIPINT_IM, MNJSPREED_IM, "
                    "SEGURO FROM CMP"),
              ElementsAre("1.5|Moneda|DTF|-0.25|Factor|N|N"));
}

TEST_F(Loans, AStoredClassGetsTheInterestDefaultsButKeepsItsInsurance) {
  Add({CMP::CLASE_PRE}, {{"VIVI"}});
  user.Open(CO2::BRWCMP);
  user.Press("?Change:3");
  // The stored insurance is empty and merely shown as Si; saving leaves it empty, where a new
  // class gets N.
  EXPECT_EQ(user.Shown(CMP::SEGURO), "Si");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT TIPINT, MNJSPREED, TIPINT_IM, MNJSPREED_IM, SEGURO FROM CMP"),
              ElementsAre("Factor|N|Factor|N|"));
}

TEST_F(Loans, OnlyACapitalSShowsAnOptionalTab) {
  for (const std::string value : {"1", "s", "S"}) {
    SetVariable("QVP:ManejaPoliticas", value);
    // Each tab is checked while the other variable has a different say, so that neither can stand
    // in for the other.
    SetVariable("QVP:ManejaIFRS", "N");
    InsertClass();
    EXPECT_EQ(user.Sees("?POLITICAS"), value == "S");
    EXPECT_FALSE(user.Sees("?IFRS"));
    SetVariable("QVP:ManejaIFRS", value);
    InsertClass();
    EXPECT_EQ(user.Sees("?IFRS"), value == "S");
  }
}

TEST_F(Loans, AnUnknownPolicyIsSavedAsTypedButAnUnknownConceptIsNot) {
  SetVariable("QVP:ManejaPoliticas", "S");
  InsertClass();
  user.Type(CMP::POLITICA1, "NUEVA");
  user.Press("?Close");
  user.Type(CMP::CPTO_K, "9999");
  // Leaving the lookup doesn't make 9999 acceptable: OK opens it again, and the choice there
  // replaces the code.
  user.Hit(KeyCode::Escape);
  user.Press("?OK");
  user.Press("?Select:2");
  EXPECT_THAT(Query("SELECT POLITICA1, CPTO_K FROM CMP"), ElementsAre("NUEVA|2210"));
}

}  // namespace
}  // namespace nomina
