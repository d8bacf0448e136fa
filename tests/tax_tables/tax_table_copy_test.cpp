/*
 * Tests the window that copies the brackets of one tax class to another. A test opens it from the
 * class browse with ?Button10, fills in the target and starts the copy with ?Button3, then
 * compares the messages and both tables with what it expects. FailingCopy repeats this with
 * simulated database failures under two program names, because the name decides whether a report
 * goes to a message box or to the results file.
 */
#include <fstream>

#include "frame/results_file.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/tax_tables.h"
#include "support/user.h"
#include "tax_tables/screens.h"

namespace nomina {
namespace {

using testing::StartsWith;

constexpr const char* kTarget = "?LOC:CLASE_TIMP_D";
constexpr const char* kDescription = "?LOC:DESCRIPCION_D";
constexpr const char* kTitle = "Duplicacion de Tablas de Impuestos";

class TaxTableCopy : public ScreenTest {
 protected:
  // RF is a class with two brackets, VA a class without any, and ZZ a bracket without a class. The
  // refusals and the empty copy below depend on these three.
  TaxTableCopy() {
    Add({CTI::CLASE_TIMP, CTI::DESCRIPCION, CTI::DESC01},
        {{"RF", "Retención", "Tarifa"}, {"VA", "Vacía"}});
    Add({TIM::CLASE_TIMP, TIM::LIMITE_INF, TIM::VAR_IMP_04, TIM::CAMPO_IMP_04},
        {{"RF", 95.1234, 19, "Año"}, {"RF", 0}, {"ZZ", 1}});
  }
  // The program name is global and would turn the tests that follow into web batch runs. Clearing
  // it here also covers a test that fails.
  ~TaxTableCopy() override { KRW::PROCESO_WEB.clear(); }

  void OpenCopyOf(const std::string& source) {
    user.Open(CO2::BRWIMP);
    user.Edit(CTI::CLASE_TIMP, source);
    user.Press("?Button10");
  }

  // The target comes first, because leaving it can fill the description with that of the class
  // found.
  void Fill(const std::string& target, const std::string& description) {
    user.Type(kTarget, target);
    user.Edit(kDescription, description);
  }

  // The text of each message box, until the copy window is on top again.
  Texts Messages() {
    // Works only while the copy window is still open beneath the boxes. Once the whole screen has
    // ended, Dismiss throws, so the loop can't run forever.
    Texts texts;
    while (user.title() != kTitle) texts.push_back(user.Dismiss());
    return texts;
  }

  // The lines written since this was last asked.
  static Texts Results() {
    // Resetting after the read is what limits the next call to newer lines. A file that can't be
    // opened gives no lines.
    Texts lines;
    std::ifstream file{RRU::File};
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    RRU::Reset();
    return lines;
  }

  // The fixed order lets two snapshots be compared directly, whatever order the server returns
  // rows in.
  static std::pair<Texts, Texts> Stored() {
    return {Query("SELECT * FROM CTI ORDER BY 1"), Query("SELECT * FROM TIM ORDER BY 1, 2")};
  }
};

// The quote in the code N' checks that the code survives being put into SQL.
TEST_F(TaxTableCopy, ANewClassGetsTheBracketsButNoValueNames) {
  OpenCopyOf("RF");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_O"), "Se van ha duplicar 2");
  Fill("N'", "Nueva");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_D"), "Tabla destino NO Existe, Sera Creado");
  EXPECT_EQ(user.Shown(CTI::DESCRIPCION), "Retención") << "the source must stay in view";
  user.Press("?Button3");

  // The copy has closed its window, so this is the class list of the browse. The cells after
  // "Nueva" are empty: "Tarifa", the value name in RF, isn't copied.
  EXPECT_THAT(user.Rows(), testing::Contains("N'|Nueva||||||||"));
  EXPECT_THAT(Query("SELECT LIMITE_INF, VAR_IMP_04, CAMPO_IMP_04 FROM TIM "
                    "WHERE CLASE_TIMP = 'N''' ORDER BY LIMITE_INF"),
              ElementsAre("0|0|", "95.1234|19|Año"));
}

// The brackets must be stored under "VA" and not under the typed "va", because the bracket list
// matches the code exactly. The description "Otra" is dropped, as the class exists already.
TEST_F(TaxTableCopy, AnExistingClassStaysAsItIsAndListsTheBracketsHoweverItsCodeWasTyped) {
  OpenCopyOf("RF");
  user.Type(kTarget, "va");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_D"), "Tabla destino Existe");
  EXPECT_EQ(user.Shown(kDescription), "Vacía");
  user.Edit(kDescription, "Otra");
  user.Press("?Button3");

  user.Type(CTI::CLASE_TIMP, "VA");
  EXPECT_THAT(user.Rows().back(), StartsWith("VA|Vacía|"));
  EXPECT_THAT(user.Codes("?List"), ElementsAre("VA", "VA"));
}

TEST_F(TaxTableCopy, ARefusedCopySaysWhyAndWritesNothing) {
  const std::string has_brackets = "La tabla de Impuestos destino YA EXISTEN ";
  const std::string no_description = "La tabla de Impuestos destino No EXISTE ";
  const std::string failed = "Error en la duplicacion de la Tabla de Impuestos ";
  const struct {
    const char *source, *target, *description;
    // All the boxes expected, in order. ZZ gets both reasons, since it has a bracket but no class.
    // Copying VA, which has no brackets, shows no box and doesn't create NU either.
    Texts messages;
  } cases[]{
      {"RF", "RF", "", {has_brackets + "RF", failed + "RF"}},
      {"RF", "NU", "", {no_description + "NU", failed + "NU"}},
      {"RF", "ZZ", "", {has_brackets + "ZZ", no_description + "ZZ", failed + "ZZ"}},
      {"RF", "", "Sin código", {"Debe de Indicar la tabla de Impuestos destino", failed}},
      {"VA", "NU", "Nada que copiar", {}},
  };
  const auto before = Stored();
  for (const auto& [source, target, description, messages] : cases) {
    OpenCopyOf(source);
    Fill(target, description);
    user.Press("?Button3");
    EXPECT_EQ(Messages(), messages);
    if (!messages.empty()) {
      EXPECT_EQ(user.focus(), kTarget);
    }
    EXPECT_EQ(Stored(), before);
  }
}

// The window has looked at the target when it was typed, and the table changes before the button
// is pressed. VA is created again, with the description filled in while it still existed.
TEST_F(TaxTableCopy, WhetherTheTargetExistsIsDecidedWhenTheButtonIsPressed) {
  OpenCopyOf("RF");
  user.Type(kTarget, "VA");
  Query("DELETE FROM CTI WHERE CLASE_TIMP = 'VA'");
  user.Press("?Button3");
  EXPECT_THAT(user.Codes(), ElementsAre("RF", "VA"));

  user.Press("?Button10");
  user.Type(kTarget, "NU");
  // No description was typed for NU, which would be refused if the class were still missing. The
  // copy succeeds only because this row is seen at the press.
  Add({CTI::CLASE_TIMP, CTI::DESCRIPCION}, {{"NU", "De otro usuario"}});
  user.Press("?Button3");
  EXPECT_THAT(Query("SELECT 1 FROM TIM WHERE CLASE_TIMP = 'NU'"), testing::SizeIs(2));
}

// The parameter is the name of the running program.
class FailingCopy : public TaxTableCopy, public testing::WithParamInterface<const char*> {
 protected:
  FailingCopy() { KRW::PROCESO_WEB = GetParam(); }

  static bool InWebBatch() { return KRW::PROCESO_WEB != "nomina"; }

  // Exactly one report must arrive, on the channel of the running program, and none on the other.
  // Reading both also dismisses the boxes and empties the file, which leaves the window ready for
  // the next press.
  void ExpectOneReportOf(const std::string& statement) {
    const Texts dialogs = Messages();
    const Texts lines = Results();
    EXPECT_THAT(InWebBatch() ? dialogs : lines, IsEmpty());
    EXPECT_THAT(InWebBatch() ? lines : dialogs,
                ElementsAre(testing::AllOf(StartsWith(InWebBatch() ? " error " : ""),
                                           HasSubstr(" simulated failure " + statement))));
  }
};

// Runs the copy once for each of its statements, in the order they are executed. INSERT INTO TIM
// appears twice because RF has two brackets.
TEST_P(FailingCopy, AFailureAtAnyStatementIsReportedAndLeavesTheDatabaseAsItWas) {
  const auto before = Stored();
  OpenCopyOf("RF");
  Fill("NU", "Nueva");
  int place = 0;
  for (const char* statement :
       {"BEGIN", "SELECT * FROM CTI", "SELECT * FROM TIM WHERE TIM.CLASE_TIMP = 'NU'",
        "INSERT INTO CTI", "INSERT INTO TIM", "INSERT INTO TIM", "COMMIT"}) {
    SCOPED_TRACE(statement);
    // Lets `place` statements pass and fails the next one: with 2, the counter goes 2, 1, 0 and
    // the third statement fails. It is negative from then on, so the queries of Stored() succeed.
    FailWhen([left = place++](const std::string&) mutable { return left-- == 0; });
    user.Press("?Button3");
    ExpectOneReportOf(statement);
    EXPECT_EQ(Stored(), before);
  }

  StopFailing();
  user.Press("?Button3");
  EXPECT_NE(Stored(), before);
  // After a successful copy the window closes, except in web batch, where it stays open and the
  // success is written to the results file.
  EXPECT_EQ(user.title() == kTitle, InWebBatch());
  EXPECT_EQ(Results(), InWebBatch() ? Texts{"Proceso Terminado"} : Texts{});
}

TEST_P(FailingCopy, AFailedReadOfTheTypedTargetOrOfTheSourceIsReported) {
  OpenCopyOf("RF");
  // The target isn't left by Tab, so its first lookup happens at the press and is the read that
  // fails. The message about the target then stays empty rather than claiming that the class
  // exists or not.
  user.Edit(kTarget, "VA");
  FailWhenSqlHas("FROM CTI");
  user.Press("?Button3");
  ExpectOneReportOf("SELECT * FROM CTI");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_D"), "");

  FailWhenSqlHas("SELECT * FROM TIM");
  OpenCopyOf("RF");
  ExpectOneReportOf("SELECT * FROM TIM WHERE TIM.CLASE_TIMP = 'RF'");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_O"), "No hay registroS para duplicar");
}

// The failure is set only after the browse is open, so that it strikes the copy window's read of
// the source class and not the browse's own reads.
TEST_P(FailingCopy, ASourceClassThatCannotBeReadStillHasItsBracketsCopied) {
  user.Open(CO2::BRWIMP);
  user.Edit(CTI::CLASE_TIMP, "RF");
  FailWhenSqlHas("SELECT * FROM CTI");
  user.Press("?Button10");
  ExpectOneReportOf("SELECT * FROM CTI WHERE CTI.CLASE_TIMP = 'RF'");
  EXPECT_EQ(user.Shown(CTI::DESCRIPCION), "");
  EXPECT_EQ(user.Shown("?LOC:MENSAGE_O"), "Se van ha duplicar 2");

  StopFailing();
  Fill("NU", "Nueva");
  user.Press("?Button3");
  EXPECT_THAT(Query("SELECT LIMITE_INF FROM TIM WHERE CLASE_TIMP = 'NU' ORDER BY 1"),
              ElementsAre("0", "95.1234"));
}

// The web batch program reads the results file; a line that can't go there goes to the stop
// dialog, failure and success alike, rather than nowhere.
TEST_F(TaxTableCopy, InWebBatchALineThatCantBeWrittenIsToldInTheStopDialog) {
  KRW::PROCESO_WEB = "Dweb.exe";
  // The folder doesn't exist, so the file can't be created and each line has to take the way
  // through the dialog.
  RRU::File = folder.path() / "no existe" / RRU::kFileName;
  OpenCopyOf("RF");
  Fill("NU", "Nueva");
  FailWhenSqlHas("INSERT INTO TIM");
  user.Press("?Button3");
  EXPECT_THAT(
      Messages(), ElementsAre(testing::AllOf(StartsWith("No se pudo escribir en "),
                                             HasSubstr(" error "), HasSubstr("INSERT INTO TIM"))));
  StopFailing();
  user.Press("?Button3");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("Proceso Terminado")));
}

// The second name has capitals and a trailing blank, and must still count as the web batch
// program.
INSTANTIATE_TEST_SUITE_P(InWindowAndWebBatch, FailingCopy, testing::Values("nomina", "DWEB.EXE "));

}  // namespace
}  // namespace nomina
