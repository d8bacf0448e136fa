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
  user.Type(FNC::IDTERCERO, "85");
  EXPECT_EQ(user.title(), "Terceros");
  user.Hit(KeyCode::Enter);
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01||FCPRO|900"));
}

}  // namespace
}  // namespace nomina
