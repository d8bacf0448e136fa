/*
 * Tests how the absence form ties two hour thresholds to the choices that enable them. A choice of
 * "N" hides its threshold and sets it to zero, both when the user makes it and when a stored
 * record is opened. The results are read from the table after OK, since a hidden value can no
 * longer be seen on the form.
 */
#include "classes/screens.h"
#include "siblings/kd80/classes.h"
#include "support/user.h"

namespace nomina {
namespace {

class Absences : public ScreenTest {
 protected:
  // Reads the two pairs in order, each choice followed by its hours, so "S|0|S|2.5" means that the
  // first threshold was lost and the second kept.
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
  // Going back to "Si" shows the hours again but does not restore the 4.5: they were zeroed on
  // "No" and are saved as 0. The other pair must be untouched.
  user.Choose(APT::TUM_DOM, "Si");
  EXPECT_TRUE(user.Sees(APT::HOR_DIA));
  user.Press("?OK");
  EXPECT_THAT(Thresholds(), ElementsAre("S|0|S|2.5"));
}

TEST_F(Absences, AStoredClassIsPutInOrderAtOpeningAndAuditedAsChanged) {
  // A record that breaks the rule: "N" with 4.5 hours, and a blank choice with 2.5.
  Add({APT::AUSENCIA, APT::TUM_DOM, APT::HOR_DIA, APT::RESTA_BASICO, APT::HOR_BAS},
      {{"FI", "N", 4.5, "", 2.5}});
  user.Open(CO2::BRWAPT);
  user.Press("?Change:3");
  EXPECT_FALSE(user.Sees(APT::HOR_DIA) || user.Sees(APT::HOR_BAS));
  // The user has typed nothing, so the corrected values come from opening the form, and saving
  // must still write them.
  user.Press("?OK");
  EXPECT_THAT(Thresholds(), ElementsAre("N|0|N|0"));
  EXPECT_THAT(Query("SELECT ACCION FROM AUD ORDER BY NUMERO"), ElementsAre("9", "2"));
}

TEST_F(Absences, OnlyACapitalNDropsAThreshold) {
  // The lower-case "n" pair keeps both thresholds visible and both values, as the comparison is
  // exact. The mixed rows show that each choice acts on its own hours alone.
  const struct {
    const char *loses_sunday, *off_basic;
    bool shows_sunday_hours, shows_basic_hours;
    const char* stored;
  } cases[] = {
      {"S", "S", true, true, "S|4.5|S|2.5"}, {"N", "S", false, true, "N|0|S|2.5"},
      {"S", "N", true, false, "S|4.5|N|0"},  {"n", "n", true, true, "n|4.5|n|2.5"},
      {"", "", true, false, "|4.5|N|0"},  // Only a blank basic-salary choice is read as "No".
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string{each.loses_sunday} + "/" + each.off_basic);
    // Leaves one class in the table, so the form opens on it and the query returns a single row.
    Query("DELETE FROM APT");
    Add({APT::AUSENCIA, APT::TUM_DOM, APT::HOR_DIA, APT::RESTA_BASICO, APT::HOR_BAS},
        {{"FI", each.loses_sunday, 4.5, each.off_basic, 2.5}});
    user.Open(CO2::BRWAPT);
    user.Press("?Change:3");
    EXPECT_EQ(user.Sees(APT::HOR_DIA), each.shows_sunday_hours);
    // The prompt must disappear with its entry, or a label without a field would remain.
    EXPECT_EQ(user.Sees("?APT:HOR_DIA:Prompt"), each.shows_sunday_hours);
    EXPECT_EQ(user.Sees(APT::HOR_BAS), each.shows_basic_hours);
    user.Press("?OK");
    EXPECT_THAT(Thresholds(), ElementsAre(each.stored));
  }
}

}  // namespace
}  // namespace nomina
