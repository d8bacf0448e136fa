#include "classes/screens.h"
#include "siblings/kd80/classes.h"
#include "support/user.h"

namespace nomina {
namespace {

class Absences : public ScreenTest {
 protected:
  static Texts Thresholds() {
    return Query("SELECT TUM_DOM, HOR_DIA, RESTA_BASICO, HOR_BAS FROM APT");
  }
};

TEST_F(Absences, AThresholdIsZeroedWithItsDeduction) {
  Add({APT::AUSENCIA, APT::TUM_DOM, APT::HOR_DIA, APT::RESTA_BASICO, APT::HOR_BAS},
      {{"FI", "S", 4.5, "S", 2.5}});
  user.Open(CO2::BRWAPT);
  user.Press("?Change:3");
  user.Choose(APT::TUM_DOM, "No");
  EXPECT_FALSE(user.Sees(APT::HOR_DIA));
  EXPECT_TRUE(user.Sees(APT::HOR_BAS));
  user.Choose(APT::TUM_DOM, "Si");
  EXPECT_TRUE(user.Sees(APT::HOR_DIA));
  user.Press("?OK");
  EXPECT_THAT(Thresholds(), ElementsAre("S|0|S|2.5"));
}

TEST_F(Absences, AStoredClassIsPutInOrderAtOpeningAndAuditedAsChanged) {
  Add({APT::AUSENCIA, APT::TUM_DOM, APT::HOR_DIA, APT::RESTA_BASICO, APT::HOR_BAS},
      {{"FI", "N", 4.5, "", 2.5}});
  user.Open(CO2::BRWAPT);
  user.Press("?Change:3");
  EXPECT_FALSE(user.Sees(APT::HOR_DIA) || user.Sees(APT::HOR_BAS));
  user.Press("?OK");
  EXPECT_THAT(Thresholds(), ElementsAre("N|0|N|0"));
  EXPECT_THAT(Query("SELECT ACCION FROM AUD ORDER BY NUMERO"), ElementsAre("9", "2"));
}

}  // namespace
}  // namespace nomina
