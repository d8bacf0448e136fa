/*
 * Checks how stored rights and rules shape a browse and its form, by driving both as a simulated
 * user would. The fixture adds one row, 01, for the form to find and the keys to act on. Rights
 * and rules are written before the screen that they concern is opened, and what the user then
 * meets is reduced to letters and compared with a table. Rules stay in the database until
 * something deletes them, so the order of steps inside a test matters.
 */
#include "catalogs/screens.h"
#include "platform/database/file_manager.h"
#include "siblings/kd80/catalogs.h"
#include "support/user.h"

namespace nomina {
namespace {

class Security : public ScreenTest {
 protected:
  Security() { Add(TMT::Record.fields(), {{"01", "Ingreso"}}); }

  void OpenForm(Request request) {
    user.Open(
        [] {
          Find(TMT::TMTLLAVE, {"01"});
          CO2::FRMTMT();
        },
        request);
  }

  // 'h' hidden, 'd' disabled, 'r' required, '-' as designed.
  char StateOf(const ControlName& name) const {
    // The first condition that holds wins: a hidden control is not reported as disabled, nor a
    // disabled one as required.
    return !user.Sees(name)     ? 'h'
           : !user.CanUse(name) ? 'd'
           : user.window()[name].required
               ? 'r'
               : '-';
  }

  // What Insert, Enter and Delete lead to: 'w' a form that writes, 'v' one that views, '-' nothing.
  std::string ActionsByKey() {
    std::string actions;
    for (const KeyCode key : {KeyCode::Insert, KeyCode::Enter, KeyCode::Delete}) {
      // The browse is opened anew for each key, since the key before may have left a form in
      // front.
      user.Open(CO2::BRWTMT);
      user.Hit(key);
      const bool views = user.window().Has(TMT::MOTIVO) && user.window()[TMT::MOTIVO].read_only;
      actions += user.title() == "Motivos de Cambio" ? '-' : views ? 'v' : 'w';
    }
    return actions;
  }
};

TEST_F(Security, RightsDecideButtonsKeysAndMenu) {
  const struct {
    const char* rights;
    const char* buttons;
    const char* keys;
    bool menu;
  } cases[] = {
      {"icd", "---", "www", true},
      {"ic", "--h", "ww-", false},
      {"d", "hh-", "--w", false},
      {"v", "hhh", "---", false},
      {"", "---", "vvv", false}};
  // Buttons and keys need not agree: with "" the three buttons stay usable but the keys lead to a
  // viewing form, while "v" hides the buttons and the keys do nothing.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rights);
    Grant("Co2:BrwTMT", each.rights);
    user.Open(CO2::BRWTMT);
    EXPECT_EQ((std::string{StateOf("?Insert:3"), StateOf("?Change:3"), StateOf("?Delete:3")}),
              each.buttons);
    EXPECT_EQ(!user.window()["?Browse:1"].page.menu.empty(), each.menu);
    EXPECT_EQ(ActionsByKey(), each.keys);
  }
}

TEST_F(Security, NoKeyDoesWhatAHiddenOrDisabledButtonWould) {
  SecureControl("Co2:BrwTMT", "?Insert:3", "1 ");
  SecureControl("Co2:BrwTMT", "?Change:3", "1d");
  EXPECT_EQ(ActionsByKey(), "--w");
  // Both browse rules still stand, so Delete is the one key left to change: with ?OK disabled, its
  // form views.
  SecureControl("Co2:FrmTMT", "?OK", "1D");
  EXPECT_EQ(ActionsByKey(), "--v");
}

TEST_F(Security, ARefusedScreenOpensNothing) {
  const std::function<void()> refusals[] = {
      [] { Query("UPDATE SFL SET SFLSEGT = '1' WHERE ARCHIVO = 'TMT'"); },
      [] { Query("DELETE FROM SFL"), RefuseAccess("Co2:FrmTMT"); },
      [] { Grant("Co2:FrmTMT", "icd"), SignOn("NOBODY"); }};
  // These run in turn on one database, which is why the second empties SFL after the first changed
  // it, and the third grants rights before it signs on as NOBODY.
  for (const auto& refuse : refusals) {
    refuse();
    OpenForm(ChangeRecord);
    EXPECT_TRUE(user.done());
    EXPECT_EQ(user.response(), RequestCancelled);
  }
}

TEST_F(Security, DefinitionsThatCannotBeReadRefuseAccess) {
  SecureControl("Co2:FrmTMT", "?Help", "1 ");
  SecureField("TMT", "?TMT:MOTIVO", "SFCNV");
  for (const char* table : {"USR", "DER", "SPR", "SCC", "SFL", "SFC"}) {
    FailWhenSqlHas(std::string{"FROM "} + table);
    OpenForm(ChangeRecord);
    // The failure shows a message first; the screen is done once that is dismissed.
    user.Dismiss();
    EXPECT_TRUE(user.done()) << table;
    EXPECT_EQ(user.response(), RequestCancelled);
  }
}

TEST_F(Security, ControlRules) {
  const struct {
    const char* rule;
    Request request;
    char state;
  } cases[] = {{"1 ", InsertRecord, 'h'}, {"1X", InsertRecord, 'h'}, {"1D", InsertRecord, 'd'},
               {"2D", InsertRecord, '-'}, {"2X", ChangeRecord, 'd'}, {"2 ", ChangeRecord, '-'},
               {"0D", ChangeRecord, '-'}};
  for (const auto& each : cases) {
    // Without this the rules of earlier cases would add up. On the form, "2D" leaves an insert
    // alone, and a blank after 1 hides while a blank after 2 changes nothing.
    Query("DELETE FROM SCC");
    SecureControl("Co2:FrmTMT", "?TMT:MOTIVO", each.rule);
    OpenForm(each.request);
    EXPECT_EQ(StateOf(TMT::MOTIVO), each.state) << each.rule;
  }
  Query("UPDATE SCC SET SCCNOEJEC = '1'");
  Query("UPDATE SPR SET SPRSEGC = '0'");
  OpenForm(ChangeRecord);
  EXPECT_EQ(StateOf(TMT::MOTIVO), '-');
}

TEST_F(Security, FieldRules) {
  const struct {
    const char* field;
    Texts flags;
    Request request;
    char state;
  } cases[] = {
      {"?TMT:MOTIVO", {"SFCNV", "SFCNM"}, ChangeRecord, 'h'},
      {"?TMT:MOTIVO", {"SFCNC", "SFCSR"}, InsertRecord, 'd'},
      {"?TMT:MOTIVO", {"SFCNM"}, InsertRecord, '-'},
      {"?TMT:MOTIVO", {"SFCNM"}, ChangeRecord, 'd'},
      {"?TMT:MOTIVO", {"SFCSR"}, InsertRecord, 'r'},
      {"?TMT:COD_MOTIVO", {"SFCNR", "SFCSR"}, InsertRecord, '-'},
  };
  for (const auto& each : cases) {
    // Flags of one case are meant to combine, those of different cases are not. SFCNV outranks
    // SFCNM, and SFCNC outranks SFCSR.
    Query("DELETE FROM SFC");
    for (const std::string& flag : each.flags) SecureField("TMT", each.field, flag);
    OpenForm(each.request);
    EXPECT_EQ(StateOf(each.field), each.state) << each.flags.front();
  }
  Query("UPDATE SFL SET SFLSEGU = '1'");  // The rules for everybody no longer count.
  OpenForm(InsertRecord);
  // The last case's SFCNR is still stored and made this field '-' in the loop; 'r' is its own
  // design showing again.
  EXPECT_EQ(StateOf(TMT::COD_MOTIVO), 'r');
}

TEST_F(Security, TwoOpenScreensKeepTheirOwnRightsAndBuffers) {
  Add(TMT::Record.fields(), {{"02", "Ascenso"}});
  user.Open(CO2::BRWTMT);
  // The first screen is already open and keeps its rights; the second opens without them.
  Grant("Co2:BrwTMT", "");
  User other;
  other.Open(CO2::BRWTMT);

  user.Hit(KeyCode::Enter);
  other.Hit(KeyCode::Down);
  other.Hit(KeyCode::Enter);
  EXPECT_FALSE(other.CanUse(TMT::MOTIVO));
  // The other screen has moved to row 02 since this form opened, yet the text must land in row 01.
  user.Type(TMT::MOTIVO, "Reingreso");
  user.Press("?OK");
  EXPECT_THAT(user.Rows(), ElementsAre("01|Reingreso", "02|Ascenso"));
}

}  // namespace
}  // namespace nomina
