/*
 * Tests the browse of definitions and the selectors built on it, each with a dependent list of
 * rows. The selectors differ in the kinds they offer and in whether the global primary file
 * narrows them. The tests compare the codes offered under each order, the value returned to the
 * caller, and how the row list follows the highlighted definition.
 */
#include "certificates/screens.h"
#include "siblings/kd80/certificates.h"
#include "siblings/kd80/globals.h"
#include "support/user.h"

namespace nomina {
namespace {

class DefinitionLists : public ScreenTest {
 protected:
  DefinitionLists() {
    // Titles and references run against the codes, from 5 down to 1, so ordering by either must
    // reverse the list.
    Add({LGJ::INFORME, LGJ::TITULO, LGJ::REFERENCIA, LGJ::TIPO, LGJ::PRIMARIO},
        {
            {"a", "5", "5", "Reporteador", "NVN"},
            {"b", "4", "4", "Columnario", "Nvn"},
            {"c", "3", "3", "Retenciones", "NVN"},
            {"d", "2", "2", "Columnario", "EMP"},
            {"e", "1", "1", "Columnario", "NVN"},
        });
    Add({CRG::INFORME, CRG::RENGLON}, {{"b", "001"}, {"b", "002"}, {"c", "007"}});
  }
  // The primary file is a global that outlives the fixture, and a leftover value would narrow the
  // lists of a later test.
  ~DefinitionLists() override { GLO::PLTPRIMARIO.clear(); }
};

TEST_F(DefinitionLists, EachSelectorOffersItsOwnOnEveryTab) {
  // For the columnar selector a blank primary file means no limit, while "nvn " finds both "Nvn"
  // and "NVN", as case and trailing blanks are ignored. The others are given EMP to show that they
  // do not apply it: "c" has NVN and is still offered.
  const struct {
    Procedure selector;
    const char* primary;
    Texts offered;
  } cases[] = {
      {CO2::SLCLGJCOL, " ", {"b", "d", "e"}},
      {CO2::SLCLGJCOL, "nvn ", {"b", "e"}},
      {CO2::SLCLGJRET, "EMP", {"c"}},
      {CO2::SLCLGJRPT, "EMP", {"b", "d", "e"}},
      {CO2::SLGJGJGEN, "EMP", {"a", "b", "c", "d", "e"}},
  };
  for (const auto& each : cases) {
    GLO::PLTPRIMARIO = each.primary;
    std::string chosen;
    user.Open(
        [&] {
          each.selector();
          // Taken inside the opened procedure, right after the selector returns, as a calling
          // program would read it.
          chosen = LGJ::INFORME;
        },
        SelectRecord);
    SCOPED_TRACE(user.title());
    EXPECT_EQ(user.Codes(), each.offered);
    for (const char* tab : {"Por Titulo", "Por Referencia"}) {
      user.Choose("?CurrentTab", tab);
      // "0" sorts before all five values, so the highlight goes to the first row.
      user.Type(tab == std::string{"Por Titulo"} ? LGJ::TITULO : LGJ::REFERENCIA, "0");
      EXPECT_EQ(user.Codes(), Texts(each.offered.rbegin(), each.offered.rend()));
    }
    user.Press("?Select:2");
    EXPECT_EQ(user.response(), RequestCompleted);
    // The list is still in reverse order, so its first row is the last code offered.
    EXPECT_EQ(chosen, each.offered.back());
  }
}

TEST_F(DefinitionLists, TheRowsFollowTheDefinitionExceptInTheGeneralSelector) {
  user.Open(CO2::BRWLGJ);
  // The first definition, "a", owns no rows.
  EXPECT_THAT(user.Codes("?List"), IsEmpty());
  user.Choose("?CurrentTab", "Por Tipo");
  user.Choose(LGJ::TIPO, "Retenciones");
  EXPECT_THAT(user.Codes("?List"), ElementsAre("007"));

  // The first columnar definition is "b", so its two rows appear.
  user.Open(CO2::SLCLGJCOL);
  EXPECT_THAT(user.Codes("?List"), ElementsAre("001", "002"));

  user.Open(CO2::SLGJGJGEN);
  EXPECT_THAT(user.Codes("?List"), ElementsAre("001", "002", "007"));
  user.ClickRow("?List", 0);
  // In the general selector the rows of all definitions stand together, and typing a letter looks
  // for the definition's code: "c" leads to its row 007.
  user.Keys("c");
  EXPECT_EQ(user.Highlighted("?List"), "007");
}

TEST_F(DefinitionLists, ACopyIsListedAtOnceAndAVanishedSourceOpensNothing) {
  user.Open(CO2::SLCLGJRET);
  user.Press("?Button4");
  user.Type("?loc:informe", "nuevo");
  user.Press("?Button2");
  EXPECT_THAT(user.Codes(), ElementsAre("c", "nuevo"));

  user.Open(CO2::BRWLGJ);
  // The list still shows "a" after its record is gone. The copy button must then leave the user in
  // the list.
  Query("DELETE FROM LGJ WHERE INFORME = 'a'");
  user.Press("?Button10");
  EXPECT_EQ(user.title(), "Definicion de Informes");
}

}  // namespace
}  // namespace nomina
