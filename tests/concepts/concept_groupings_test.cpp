/*
 * Checks the groupings of concepts: their browse with the concepts of the highlighted one below,
 * the form of a concept, and the copying of a whole grouping under a new code. The fixture opens
 * the browse before each test, with SALA highlighted as the first row, so a test that needs VACI
 * moves down first. A copy checks that the code is free, begins a transaction, inserts the AGC row
 * and then the CAD rows, and commits. The failure hooks stop it at a chosen step, and the tests
 * then read both tables to see that nothing is left.
 */
#include "concepts/screens.h"
#include "platform/database/file_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/concepts.h"
#include "support/user.h"

namespace nomina {
namespace {

using testing::StartsWith;

constexpr const char* kCodeTaken = "YA EXISTE \n PROCESO NO CONTINUADO";
constexpr const char* kNotCreated = "NO SE PUDO CREAR , REVISE MENSAJE \n PROCESO NO CONTINUADO";

class ConceptGroupings : public ScreenTest {
 protected:
  ConceptGroupings() {
    Add({CPT::CONCEPTO, CPT::DESCRIPCION},
        {{"1000", "Sueldo"}, {"1400", "Incapacidad por enfermedad general"}});
    Add(AGC::Record.fields(), {{"SALA", "Salariales"}, {"VACI", "Vacía"}});
    // The old day and the user OTRO differ from what a copy is stamped with, so values carried
    // over would show. The concept 9999 has no row in CPT, and VACI has no concepts at all.
    Add(CAD::Record.fields(),
        {
            {"SALA", "1400", "Antigua", "-", 66.5, "uno", "dos", Day(2020, 1, 2), "OTRO"},
            {"SALA", "9999", "Antigua", "+", 100.0},
        });
    user.Open(CO2::BRWAGC);
  }

  // Messages are left for the test to dismiss, as a refused copy keeps its window open.
  void CopyAs(const std::string& code) {
    user.Press("?Button12");
    user.Type("?LOC:AGRUPACION", code);
    user.Press("?Button2");
  }

  // The code goes into the SQL as it is, so one with a quote, such as N'1, needs a query of its
  // own.
  static Texts ConceptsOf(const std::string& grouping) {
    return Query(
        "SELECT CONCEPTO FROM CAD WHERE AGRUPACION = '" + grouping + "' ORDER BY CONCEPTO");
  }

  static void ExpectNothingCopied() {
    EXPECT_THAT(Query("SELECT AGRUPACION FROM AGC WHERE AGRUPACION = 'NUEV'"), IsEmpty());
    EXPECT_THAT(ConceptsOf("NUEV"), IsEmpty());
  }
};

TEST_F(ConceptGroupings, ANewConceptCountsInFullAndTakesItsGroupingsDescription) {
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows("?List"), IsEmpty());
  user.Press("?Insert");
  user.Type(CAD::CONCEPTO, "1000");
  user.Press("?OK");
  // The description is the grouping's, Vacía, and not the concept's, Sueldo.
  EXPECT_THAT(Query("SELECT AGRUPACION, DESCRIPCION, SIGNO, PORCENT FROM CAD "
                    "WHERE CONCEPTO = '1000'"),
              ElementsAre("VACI|Vacía|+|100"));

  // Saving an old row unchanged replaces its description Antigua by the grouping's too, but the
  // defaults + and 100 don't touch its stored - and 66.5.
  user.ClickRow("?Browse:1", 0);
  user.Press("?Change");
  user.Press("?OK");
  EXPECT_THAT(Query("SELECT DESCRIPCION, SIGNO, PORCENT FROM CAD WHERE CONCEPTO = '1400'"),
              ElementsAre("Salariales|-|66.5"));
}

TEST_F(ConceptGroupings, ConceptsAreListedShortInTheBrowseAndWholeForExport) {
  // The browse cuts the description to 30 characters, which ends it at "gen"; the blank one is of
  // 9999, which CPT doesn't know.
  EXPECT_THAT(
      user.Rows("?List"),
      ElementsAre(StartsWith("1400|Incapacidad por enfermedad gen|-|"), StartsWith("9999||+|")));
  user.Press("?Button11");
  EXPECT_THAT(user.Rows(), ElementsAre(StartsWith("1400|Incapacidad por enfermedad general|-|"),
                                       testing::EndsWith("|SALA|Salariales")));
  user.Keys("9");
  EXPECT_EQ(user.Shown(CAD::CONCEPTO), "9999");
}

TEST_F(ConceptGroupings, ACopyHasEveryColumnAndIsStampedWithTheDayAndUser) {
  user.Press("?Button12");
  EXPECT_EQ(user.Shown("?LOC:AGRUPACION"), "XXXX");
  // The quotes here would end an SQL literal early if they weren't doubled, and the -- would turn
  // the rest into a comment.
  user.Type("?LOC:AGRUPACION", "N'1");
  user.Type("?LOC:DESCRIPCION", "D'Añil'); --");
  user.Press("?Button2");
  EXPECT_THAT(user.Rows(), ElementsAre("N'1|D'Añil'); --", "SALA|Salariales", "VACI|Vacía"));
  // The copied rows keep their own description, Antigua; only the day and the user are new.
  EXPECT_THAT(Query("SELECT CONCEPTO, DESCRIPCION, SIGNO, PORCENT, CAMPO1, CAMPO2, USUARIO_ACT "
                    "FROM CAD WHERE AGRUPACION = 'N''1' ORDER BY CONCEPTO"),
              ElementsAre("1400|Antigua|-|66.5|uno|dos|ADMIN", "9999|Antigua|+|100|||ADMIN"));
  EXPECT_THAT(Query("SELECT COUNT(*) FROM CAD WHERE FECHA_ACT = '" + Date::Today().Iso() + "'"),
              ElementsAre("2"));

  // The stamp survives a change of the row.
  user.ClickRow("?Browse:1", 0);
  user.Press("?Change");
  user.Press("?OK");
  // Find fills the CAD buffer that the next two lines read, so the test can't go on without the
  // row.
  ASSERT_TRUE(Find(CAD::CADLLAVE, {"N'1", "1400"}));
  EXPECT_EQ(CAD::DESCRIPCION(), "D'Añil'); --");
  EXPECT_EQ(CAD::FECHA_ACT(), Date::Today());
}

TEST_F(ConceptGroupings, TheSourceIsTheHighlightedGroupingEvenWithoutConcepts) {
  user.Hit(KeyCode::Down);
  CopyAs("NUEV");
  EXPECT_THAT(user.Codes(), ElementsAre("NUEV", "SALA", "VACI"));
  EXPECT_THAT(ConceptsOf("NUEV"), IsEmpty());
}

TEST_F(ConceptGroupings, ABlankOrTakenCodeIsRefusedAndTheSourceStays) {
  CopyAs(" ");
  EXPECT_THAT(user.window().notice, HasSubstr("obligatorio"));
  // VACI is found for vaci, so a code that differs only in case counts as taken.
  user.Type("?LOC:AGRUPACION", "vaci");
  user.Press("?Button2");
  EXPECT_EQ(user.title(), " Agrupacion vaci");
  EXPECT_EQ(user.Dismiss(), kCodeTaken);
  // Looking up the taken code must not leave VACI as the source: the window still shows SALA's
  // description, and the next try copies SALA's concepts.
  EXPECT_EQ(user.Shown(AGC::DESCRIPCION), "Salariales");
  EXPECT_THAT(Query("SELECT COUNT(*) FROM AGC"), ElementsAre("2"));

  user.Type("?LOC:AGRUPACION", "NUEV");
  user.Press("?Button2");
  EXPECT_THAT(ConceptsOf("NUEV"), ElementsAre("1400", "9999"));
}

TEST_F(ConceptGroupings, WhicheverStepOfTheCopyFailsNothingIsLeftAndItCanBeTriedAgain) {
  const std::string of_source = " WHERE AGRUPACION = 'SALA'";
  const std::string grouping = " INSERT INTO AGC  SELECT 'NUEV','Nueva Agrupacion' FROM AGC ";
  // The statement is compared to the letter, blanks included. The day goes in without its dashes,
  // as 20260102 for 2026-01-02.
  const std::string concepts =
      " INSERT INTO CAD  SELECT 'NUEV', CONCEPTO, DESCRIPCION, SIGNO, PORCENT, CAMPO1, CAMPO2,'" +
      Replace(Date::Today().Iso(), "-", "") + "','ADMIN' FROM CAD         ";
  struct Case {
    const char* failing;
    std::string said;
    std::string clipboard;
  };
  user.Press("?Button12");
  user.Type("?LOC:AGRUPACION", "NUEV");
  // The failures follow the order of the copy's steps. Only a refused INSERT puts its statement on
  // the clipboard; the other cases leave the third member out and so expect it empty.
  for (const Case& each : std::vector<Case>{
           {"* FROM AGC", "simulated failure SELECT * FROM AGC  WHERE  AGRUPACION = 'NUEV'"},
           {"BEGIN", "No se puede acceder"},
           {"INTO AGC", "simulated failure " + grouping + of_source, grouping + of_source},
           {"INTO CAD", "simulated failure " + concepts + of_source, concepts + of_source},
           {"COMMIT", "No se puede acceder"},
       }) {
    SCOPED_TRACE(each.failing);
    user.clipboard.clear();
    FailWhenSqlHas(each.failing);
    // The window stays open with the code typed, so each round, and the last one without a
    // failure, just presses the button again.
    user.Press("?Button2");
    StopFailing();
    EXPECT_THAT(user.Dismiss(), HasSubstr(each.said));
    EXPECT_EQ(user.clipboard, each.clipboard);
    EXPECT_EQ(user.Dismiss(), kNotCreated);
    ExpectNothingCopied();
  }
  user.Press("?Button2");
  EXPECT_THAT(ConceptsOf("NUEV"), ElementsAre("1400", "9999"));
}

TEST_F(ConceptGroupings, ASourceThatIsGoneIsAFailedCopy) {
  // The row is deleted behind the browse, which still has SALA highlighted.
  Query("DELETE FROM AGC WHERE AGRUPACION = 'SALA'");
  CopyAs("NUEV");
  EXPECT_THAT(user.Dismiss(), HasSubstr("borró"));
  EXPECT_EQ(user.Dismiss(), kNotCreated);
  ExpectNothingCopied();
}

TEST_F(ConceptGroupings, OfTwoUsersWhoFoundTheCodeFreeOnlyTheFirstCopies) {
  const auto other = Connect();
  // BEGIN comes after the code was found free, so the other user's rows arrive between the check
  // and the INSERT. Returning false simulates no failure: it is the database that refuses the
  // second NUEV.
  FailWhen([&](const std::string& sql) {
    if (sql == "BEGIN") {
      other->Execute("INSERT INTO AGC VALUES ('NUEV', 'Del otro')");
      other->Execute("INSERT INTO CAD (AGRUPACION, CONCEPTO) VALUES ('NUEV', '1000')");
    }
    return false;
  });
  CopyAs("NUEV");
  // The hook refers to the other connection, a local of this test, so it has to go before that
  // does.
  StopFailing();
  EXPECT_THAT(user.Dismiss(), HasSubstr("INSERT INTO AGC"));
  EXPECT_EQ(user.Dismiss(), kNotCreated);
  // The other user's concept is all there is; none of SALA's 1400 and 9999 were mixed in.
  EXPECT_THAT(ConceptsOf("NUEV"), ElementsAre("1000"));
}

}  // namespace
}  // namespace nomina
