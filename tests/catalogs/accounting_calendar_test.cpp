/*
 * Drives the list and the entry form of accounting periods through a simulated user and checks
 * what the screen shows and what the table then holds. The fixture's rows cover two companies and
 * two years, so one listing tells whether the company limit and the year setting both apply. A
 * last test pins the byte layout of the record.
 */
#include "catalogs/screens.h"
#include "siblings/kd80/catalogs.h"
#include "support/user.h"

namespace nomina {
namespace {

class AccountingCalendar : public ScreenTest {
 protected:
  AccountingCalendar() {
    Add({CPC::COMPANIA, CPC::ANO, CPC::MES},
        {{"01", this_year, "01"}, {"01", "2019", "12"}, {"02", this_year, "02"}});
  }

  // Initialised before the constructor body runs, although declared below it, so the rows added
  // there can use it.
  const std::string this_year = std::to_string(Date::Today().calendar().year);
};

TEST_F(AccountingCalendar, ListsTheUsersCompanyAndOnRequestOnlyThisYear) {
  const Texts all{"2019", this_year};
  // Case and trailing blanks do not matter, but a leading blank does: "s " limits the list and "
  // S" does not. Company 02's period must stay out in both cases.
  const std::pair<const char*, Texts> cases[]{
      {"N", all}, {"SI", all}, {" S", all}, {"S", {this_year}}, {"s ", {this_year}},
  };
  for (const auto& [setting, years] : cases) {
    SetVariable("CPCXAnoAct", setting);
    user.Open(CO2::BRWCPC);
    EXPECT_EQ(user.Codes(), years) << '"' << setting << '"';
  }
}

TEST_F(AccountingCalendar, ANewPeriodIsOfTheUsersCompanyAndItsDatesAreNotChecked) {
  user.Open(
      [] {
        // The form must replace this company with the user's 01 in the stored row.
        CPC::COMPANIA = "02";
        CO2::FRMCPC();
      },
      InsertRecord);
  user.Type(CPC::ANO, "2020");
  user.Type(CPC::MES, "03");
  user.Edit(CPC::FECHAINI, "31.03.2020");
  user.Press("?Button4");
  user.Press("?Cancel");
  user.Press("?Button5");
  user.Type("?Calendar", "01.03.2020");
  user.Press("?OK");
  user.Press("?OK");
  // The period ends on 1 March, before it starts on 31 March, and is still accepted.
  EXPECT_THAT(Query("SELECT COMPANIA, ANO, FECHAINI, FECHAFIN FROM CPC WHERE MES = '03'"),
              ElementsAre("01|2020|2020-03-31|2020-03-01"));

  user.Open(CO2::BRWCPC);
  user.Type(CPC::ANO, "2020");
  EXPECT_EQ(user.Highlighted(), "2020");
}

TEST_F(AccountingCalendar, TheAuditImageLeavesRoomForTheUnusedFields) {
  EXPECT_EQ(CPC::N_SEM.offset(), 112);
  EXPECT_EQ(CPC::Record.Image().size(), 223);
}

}  // namespace
}  // namespace nomina
