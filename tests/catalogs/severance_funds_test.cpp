/*
 * Checks the severance fund form through its list: which fields may stay blank, how an unknown
 * third party is resolved, and what happens to a stored format that the form cannot show.
 */
#include "catalogs/screens.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/third_parties.h"
#include "support/user.h"

namespace nomina {
namespace {

using SeveranceFunds = ScreenTest;

TEST_F(SeveranceFunds, TheThirdPartyMayBeBlankButNotUnknown) {
  Add({PRO::CODIGO, PRO::NOMBRE}, {{"800", "Páramo"}, {"900", "Álamo"}});
  user.Open(CO2::BRWFNC);
  user.Hit(KeyCode::Insert);
  user.Type(FNC::FONDO, "01");
  user.Choose(FNC::FMTO_IMPR, "FCPRO");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01||FCPRO|"));

  user.Hit(KeyCode::Enter);
  // No third party has the code 85, so the list opens. In text order 85 falls between 800 and 900,
  // and Enter takes 900.
  user.Type(FNC::IDTERCERO, "85");
  EXPECT_EQ(user.title(), "Terceros");
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01||FCPRO|900"));
}

TEST_F(SeveranceFunds, ANewFundNeedsAFormatAndAStoredOddOneIsKept) {
  // PLA stands for a value already in the table that the form does not display among its choices.
  Add(FNC::Record.fields(), {{"09", "Antiguo", "PLA"}});
  user.Open(CO2::BRWFNC);
  user.Hit(KeyCode::Insert);
  user.Type(FNC::FONDO, "01");
  user.Press("?OK");
  EXPECT_THAT(user.window().notice, HasSubstr("Formato de Archivo"));
  EXPECT_EQ(user.focus(), "?FNC:FMTO_IMPR");
  user.Choose(FNC::FMTO_IMPR, "SOI");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01||SOI|", "09|Antiguo|PLA|"));

  user.Hit(KeyCode::Down);
  user.Hit(KeyCode::Enter);
  // The format appears blank, but saving another field must neither demand a new one nor erase
  // PLA.
  EXPECT_EQ(user.Shown(FNC::FMTO_IMPR), "");
  user.Type(FNC::DESCRIPCION, "Nuevo");
  user.Press("?OK");
  EXPECT_THAT(
      Query("SELECT DESCRIPCION, FMTO_IMPR FROM FNC WHERE FONDO = '09'"), ElementsAre("Nuevo|PLA"));
}

}  // namespace
}  // namespace nomina
