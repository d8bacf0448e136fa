/*
 * Checks the lookup of concepts, with an order and a locator for each tab, and the browse of their
 * equivalents. The fixture's three concepts sort differently by code, priority, policy and
 * description, so a tab that used another's order would be noticed.
 */
#include "siblings/kd80/concepts.h"

#include "concepts/screens.h"
#include "support/user.h"

namespace nomina {
namespace {

class Concepts : public ScreenTest {
 protected:
  Concepts() {
    Add({CPT::CONCEPTO, CPT::DESCRIPCION, CPT::TIPO, CPT::PRIORIDAD, CPT::POL_PERIOD},
        {
            {"1000", "Sueldo", "P", 20, "SUELD"},
            {"1100", "Extras", "P", 10, "EXTRA"},
            {"2000", "Aporte a salud", "D", 30, "SALUD"},
        });
  }
};

TEST_F(Concepts, EachTabOrdersAndLocatesTheLookup) {
  struct Case {
    const char* tab;
    Field locator;
    const char* typed;
    Texts order;
    const char* chosen;
  };
  // By priority the type comes first: D of 2000, then P with 10 and P with 20. A typed value
  // stands on the first row at or after it: 1050 on 1100, su on SUELD, f on Sueldo.
  for (const Case& each : {
           Case{"Por Concepto", CPT::CONCEPTO, "1050", {"1000", "1100", "2000"}, "Extras"},
           Case{"Por Prioridad", CPT::TIPO, "P", {"2000", "1100", "1000"}, "Extras"},
           Case{"Por Política ", CPT::POL_PERIOD, "su", {"1100", "2000", "1000"}, "Sueldo"},
           Case{"Por Descripcion", CPT::DESCRIPCION, "f", {"2000", "1100", "1000"}, "Sueldo"},
       }) {
    SCOPED_TRACE(each.tab);
    std::string chosen;
    user.Open(
        [&] {
          CO2::SLCCPT();
          chosen = CPT::DESCRIPCION;
        },
        SelectRecord);
    user.Choose("?CurrentTab", each.tab);
    EXPECT_EQ(user.Codes(), each.order);
    user.Type(each.locator, each.typed);
    user.Press("?Select:2");
    EXPECT_EQ(chosen, each.chosen);
  }
}

TEST_F(Concepts, SelfServiceNarrowsTheConceptsAndTheirEquivalents) {
  Add(CEQ::Record.fields(), {{"1000", "A"}, {"2000", "B"}});
  RestrictSelfService("CPT", "CONCEPTO >= '2000'");
  for (const auto screen : {CO2::SLCCPT, CO2::BRWCEQ}) {
    user.Open(screen);
    EXPECT_THAT(user.Codes(), ElementsAre("2000"));
  }
}

TEST_F(Concepts, AnEquivalentThatIsAConceptIsWarnedOfAndKept) {
  Add(CEQ::Record.fields(), {{"0001", "A"}, {"9999", "B"}});
  user.Open(CO2::BRWCEQ);
  user.Press("?Insert:3");
  // No concept 1050 exists, so the lookup opens, standing on 1100.
  user.Type(CEQ::CONCEPTO, "1050");
  ASSERT_EQ(user.title(), "Consulta de Conceptos");
  user.Press("?Select:2");

  user.Type(CEQ::CPTO_EQ, "LIBR");
  // LIBR is no concept and passes quietly; 2000 is one and brings the message, but stays.
  user.Type(CEQ::CPTO_EQ, "2000");
  EXPECT_EQ(user.Dismiss(), "Concepto existe ");
  // Finding 2000 must not replace the description of 1100 on the form.
  EXPECT_EQ(user.Shown(CPT::DESCRIPCION), "Extras");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("0001||A", "1100|Extras|2000", "9999||B"));
}

}  // namespace
}  // namespace nomina
