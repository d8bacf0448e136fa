/*
 * Inserts, changes and deletes benefit templates through two browses, and checks the components
 * that an insert copies from the CAD rows of the chosen grouping. Open puts employee A in the
 * current record before it runs a browse, and Insert needs such a browse already open. Template
 * numbers go on from one browse to the other, and a failed save uses one up.
 */
#include "employee_history/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/employee_history.h"
#include "support/user.h"

namespace nomina {
namespace {

class Templates : public ScreenTest {
 protected:
  Templates() {
    Add({EMP::EMPLEADO}, {{"A"}});
    // Concept 3 is in CAD but not here, so its component is listed with no description. CAD gets
    // its rows as 2, 1, 3 to show that components are ordered by concept and not by arrival.
    Add({CPT::CONCEPTO, CPT::DESCRIPCION}, {{"1", "Bono"}, {"2", "Auxilio"}, {"4", "Seguro"}});
    Add(AGC::Record.fields(), {{"BENE", "Beneficios"}, {"VACI", "Vacía"}});
    Add({CAD::AGRUPACION, CAD::CONCEPTO, CAD::PORCENT},
        {{"BENE", "2", 50}, {"BENE", "1", 50}, {"BENE", "3", 50}});
  }

  void Open(const Procedure& browse) {
    user.Open([=] {
      Find(EMP::EMPLLAVE, {"A"});
      browse();
    });
  }

  void Insert(const std::string& pattern) {
    user.Press("?Insert:3");
    user.Type(EMPB::PLANTILLAPATRON, pattern);
    user.Press("?OK");
  }

  const std::string year = std::to_string(Date::Today().calendar().year);
};

TEST_F(Templates, OnlyAnInsertGeneratesComponentsAndTheyGoWithTheirTemplate) {
  Open(QVCO2::BRWEMPB);
  Insert("BENE");
  EXPECT_THAT(user.Rows(), ElementsAre(year + "00000001|Beneficios|BENE||"));
  EXPECT_THAT(user.Rows("?List"),
              ElementsAre("1|Bono|0||0,00|0,00", "2|Auxilio|0||0,00|0,00", "3||0||0,00|0,00"));
  EXPECT_THAT(Query("SELECT DISTINCT EMPLEADO FROM EMPC"), ElementsAre("A"));

  Open(QVCO2::BRWEMPB_I);
  Insert("VACI");
  // The change swaps VACI for BENE, yet the row keeps the description "Vacía" and gets no
  // components.
  user.Press("?Change:3");
  EXPECT_FALSE(user.CanUse(EMPB::CNSEMPB));
  user.Type(EMPB::PLANTILLAPATRON, "BENE");
  user.Press("?OK");
  EXPECT_EQ(user.Rows().at(1), year + "00000002|Vacía|BENE||");
  EXPECT_THAT(user.Rows("?List"), IsEmpty());

  // Row 0 is the BENE template, which owns the three components; the other has none, so EMPC must
  // end up empty.
  user.ClickRow("?Browse:1", 0);
  user.Hit(KeyCode::Delete);
  user.Dismiss("?Yes");
  EXPECT_THAT(Query("SELECT 1 FROM EMPC"), IsEmpty());
}

// The header and its components are saved together: a failure anywhere keeps the form open with
// nothing saved, and the next "Aceptar" saves them all under the next number.
TEST_F(Templates, AGenerationThatFailsSavesNoTemplate) {
  const std::string statement =
      "SELECT * FROM CAD  WHERE  CAD.AGRUPACION = 'BENE' ORDER BY CAD.CONCEPTO";
  Open(QVCO2::BRWEMPB);
  user.Press("?Insert:3");
  user.Type(EMPB::PLANTILLAPATRON, "BENE");
  // The third INSERT INTO EMPC is that of the last component: by then the header and two
  // components are written and have to be undone.
  for (const auto& [failing, seen, told] :
       {std::tuple{"FROM CAD", 1, " CAD simulated failure " + statement},
        {"INTO EMPC", 3, "simulated failure"}}) {
    // The count goes up only on statements that match, because && stops early, and only the one
    // numbered "seen" fails.
    FailWhen([failing, seen, calls = 0](const std::string& sql) mutable {
      return sql.find(failing) != std::string::npos && ++calls == seen;
    });
    user.clipboard.clear();
    user.Press("?OK");
    EXPECT_THAT(user.Dismiss(), HasSubstr(told));
    EXPECT_EQ(user.clipboard, std::string{failing} == "FROM CAD" ? statement : "");
    EXPECT_EQ(user.title(), "Registro de Plantilla de Beneficios por Empleado");
    EXPECT_THAT(Query("SELECT 1 FROM EMPB UNION ALL SELECT 1 FROM EMPC"), IsEmpty());
  }
  StopFailing();
  user.Press("?OK");
  // The two failed attempts drew 1 and 2.
  EXPECT_THAT(user.Rows(), ElementsAre(year + "00000003|Beneficios|BENE||"));
  EXPECT_THAT(Query("SELECT CNSEMPB, CONCEPTO FROM EMPC"),
              ElementsAre(year + "00000003|1", year + "00000003|2", year + "00000003|3"));
}

TEST_F(Templates, OnlyAGroupingThatWasFoundOrChosenGivesTheDescription) {
  Open(QVCO2::BRWEMPB);
  Insert("BENE");
  user.Press("?Insert:3");
  user.Press("?CallLookup");
  // Leaving the list with Escape chooses nothing, so the template is saved with both its grouping
  // and its description empty.
  user.Hit(KeyCode::Escape);
  user.Press("?OK");
  EXPECT_EQ(user.Rows().at(1), year + "00000002||||");

  user.Press("?Change:3");
  user.Press("?CallLookup");
  user.Hit(KeyCode::Enter);
  EXPECT_EQ(user.Shown(EMPB::DESCRIPCION), "Beneficios");
}

TEST_F(Templates, AComponentNeedsAValueUnlessItIsComputed) {
  Open(QVCO2::BRWEMPB);
  Insert("VACI");
  user.Press("?Insert");
  user.Type(EMPC::CONCEPTO, "4");
  user.Type(EMPC::PRIORIDAD, "7");
  user.Press("?OK");
  // With no value and no tick, OK saves nothing and moves to the missing field.
  EXPECT_EQ(user.focus(), "?EMPC:VALOR");
  user.Tick(EMPC::CALCULADO);
  user.Press("?OK");

  Open(QVCO2::BRWEMPB_I);
  user.Press("?Change");
  EXPECT_EQ(user.Shown(CPT::DESCRIPCION), "Seguro");
  EXPECT_FALSE(user.Sees(EMPC::VALOR));
  user.Type(EMPC::VALORLIQ, "-2,5");
  user.Press("?OK");
  // The row holds 0 where no value was typed, 7 as the priority, 1 for the tick, and "-2,5" with a
  // decimal point.
  EXPECT_THAT(Query("SELECT * FROM EMPC"), ElementsAre("A|" + year + "00000001|4|0|7|1|-2.5"));
}

}  // namespace
}  // namespace nomina
