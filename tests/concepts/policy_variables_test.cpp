/*
 * Checks the window that lists the policies of all databases of the server, with the variables of
 * the highlighted one beside them, and the results file where its errors go. Problems are written
 * as lines while the window loads or moves, and on closing the file is opened if there are any.
 * PolicyVariables runs on the test server, while PolicyVariablesInFiles puts further database
 * files into the test's folder before the window opens.
 */
#include <fstream>

#include "concepts/screens.h"
#include "frame/results_file.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/values/path.h"
#include "platform/values/text.h"
#include "siblings/kd80/concepts.h"
#include "support/user.h"

namespace nomina {
namespace {

using testing::AllOf;
using testing::StartsWith;

// A file that isn't there gives no lines, just as an empty one does.
Texts Results() {
  Texts lines;
  std::ifstream file{RRU::File};
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class PolicyVariables : public ScreenTest {
 protected:
  explicit PolicyVariables(const std::string& server = TestServer()) : ScreenTest{server} {
    Add({CPT::CONCEPTO, CPT::POL_PERIOD}, {{"1000", "SUELD"}, {"2000", "APORT"}});
    // All three variables are of 2000, whose policy APORT sorts first, so they are shown at once,
    // and SUELD has none.
    Add(CVR::Record.fields(),
        {
            {"2000", ">=", "PERIODO", "DESDE", "Fecha", Day(2025, 3, 1).day_number, "Rige desde"},
            {"2000", "<=", "PERIODO", "HASTA", "FECHA", "nunca", "Rige hasta"},
            {"2000", "=", "SALARIO", "BASE", "NUMERO", "40000", "Base"},
        });
  }
};

// Always on embedded databases: each is a file that a test can name or damage as it likes.
class PolicyVariablesInFiles : public PolicyVariables {
 protected:
  PolicyVariablesInFiles() : PolicyVariables{""} {}

  std::filesystem::path FileOf(const std::string& name) const {
    return folder.path() / ToPath(name + ".db");
  }

  // With the concept 1000 and one variable of it.
  void AddDatabase(const std::string& name, const std::vector<const Table*>& tables) const {
    // A table left out of the list is left out of the file too, which is how a test gets a
    // database that fails in one query.
    Database other{OpenSqlite(FileOf(name))};
    for (const Table* table : tables) {
      other.Create(*table);
      if (table == &CPT::Record) Add({CPT::CONCEPTO, CPT::POL_PERIOD}, {{"1000", "SUELD"}});
      if (table == &CVR::Record) Add({CVR::CONCEPTO, CVR::VARIABLE_}, {{"1000", "AJENA"}});
    }
  }
};

TEST_F(PolicyVariables, BothButtonsOfTheLookupShowThemAndLeaveNoResults) {
  Grant("Co2:SlcCPT", "");
  user.Open(CO2::SLCCPT);
  for (const auto& [tab, button] :
       {std::pair{"Por Concepto", "?Button6"}, {"Por Política ", "?Button5"}}) {
    user.Choose("?CurrentTab", tab);
    user.Press(button);
    EXPECT_THAT(user.Rows("?LISTVIEW"), ElementsAre("APORT|NOMINA|2000", "SUELD|NOMINA|1000"));
    // The day number of a Fecha is shown as a date, 01.03.2025; the text nunca is no day number
    // and is shown blank.
    EXPECT_THAT(user.Rows("?LIST2"),
                ElementsAre("=|SALARIO|BASE|Base|40000|NUMERO|APORT|NOMINA|2000",
                            ">=|PERIODO|DESDE|Rige desde|01.03.2025|Fecha|APORT|NOMINA|2000",
                            "<=|PERIODO|HASTA|Rige hasta||FECHA|APORT|NOMINA|2000"));
    user.Press("?Close");
  }
  EXPECT_THAT(Results(), IsEmpty());
  EXPECT_THAT(user.opened_files, IsEmpty());
}

TEST_F(PolicyVariablesInFiles, ABadDatabaseLeavesItsLineAndTheOthersLoadWhateverTheirNames) {
  // The name holds a quote, a bracket, dots and a comment mark, all of which have to be quoted in
  // the SQL. It is also longer than the 30 characters that the list shows.
  const std::string odd = "O'Año] x..CPT; -- " + std::string(60, 'x');
  AddDatabase(odd, {&CPT::Record, &CVR::Record});
  AddDatabase("Backup", {&CVR::Record});
  AddDatabase("SINVAR", {&CPT::Record});
  // These bytes are no database, so reading it fails, not just finding a table in it.
  std::ofstream{FileOf("ROTA")} << std::string(8192, 'x');

  user.Open(QVCO2::WNDQCVR);
  EXPECT_THAT(user.Rows("?LISTVIEW"),
              ElementsAre("APORT|NOMINA|2000", "SUELD|NOMINA|1000",
                          "SUELD|" + Left(odd, 30) + "|1000", "SUELD|SINVAR|1000"));
  user.ClickRow("?LISTVIEW", 2);
  EXPECT_THAT(user.Rows("?LIST2"), ElementsAre(HasSubstr("AJENA")));
  // SINVAR has its policy but no table of variables, so its error arises only when its row is
  // reached, and its line comes last.
  user.Hit(KeyCode::Down);
  EXPECT_THAT(user.Rows("?LIST2"), IsEmpty());

  user.Press("?Close");
  EXPECT_TRUE(user.done());
  EXPECT_THAT(user.opened_files, ElementsAre(ToText(RRU::File)));
  EXPECT_THAT(
      Results(),
      ElementsAre(
          StartsWith("Para la Busqueda de Conceptos y Variables Qvco2:WndQCVR "),
          StartsWith("        El Usuario ADMIN De la Empresa"),
          AllOf(HasSubstr("[Backup]..CPT"), HasSubstr("  ERROR  BUSCANDO POLITICAS no such table")),
          AllOf(HasSubstr(" ROTA..CPT"), HasSubstr("dañada")),
          AllOf(HasSubstr("SINVAR..CVR"), HasSubstr(" ERROR BUSCANDO Variables "))));
}

TEST_F(PolicyVariablesInFiles, ThereMayBeMoreDatabasesThanTheEngineCanHaveOpen) {
  // That makes 15 files, where SQLite attaches at most 10 by default.
  for (int i = 10; i < 25; ++i) AddDatabase("B" + std::to_string(i), {&CPT::Record, &CVR::Record});
  user.Open(QVCO2::WNDQCVR);
  // The policies SUELD are ordered by database, B10 to B24 and then NOMINA, so End stands on
  // NOMINA and Up on B24.
  user.Hit(KeyCode::End);
  user.Hit(KeyCode::Up);
  EXPECT_THAT(user.Rows("?LIST2"), ElementsAre(HasSubstr("|B24|")));
  user.Press("?Close");
  EXPECT_THAT(Results(), IsEmpty());
}

TEST_F(PolicyVariables, AShiftClickOnTheFirstRowSortsByItsColumn) {
  user.Open(QVCO2::WNDQCVR);
  // Columns count from 0, so 2 is the concept: 1000 of SUELD comes before 2000 of APORT. The
  // highlight is then on SUELD, which has no variables.
  user.Send({.kind = Event::Kind::RowClicked,
             .control = user.window()["?LISTVIEW"].id,
             .column = 2,
             .with_shift = true});
  EXPECT_THAT(user.Codes("?LISTVIEW"), ElementsAre("SUELD", "APORT"));
  EXPECT_THAT(user.Rows("?LIST2"), IsEmpty());
}

TEST_F(PolicyVariables, WithoutPoliciesNothingOpensButTheResults) {
  // Without CPT the query for policies fails, so there is a line in the results but nothing to
  // list.
  EngineQuery("DROP TABLE CPT");
  user.open_file_result = Desktop::kNoAssociation;
  user.Open(QVCO2::WNDQCVR);
  EXPECT_EQ(user.Dismiss(), "No program associated with this file\n" + ToText(RRU::File));
  EXPECT_TRUE(user.done());
}

TEST_F(PolicyVariables, ARefusedUserLeavesTheResultsAlone) {
  RRU::Add("dos\r\nlíneas" + std::string(2000, 'x'));
  RefuseAccess("Qvco2:WndQCVR");
  user.Open(QVCO2::WNDQCVR);
  EXPECT_TRUE(user.done());
  EXPECT_THAT(user.opened_files, IsEmpty());
  // The line break became one blank, and the line was cut to 1500 characters: the 10 of "dos
  // líneas" and 1490 more. That it is still there shows that a refused opening doesn't clear the
  // file.
  EXPECT_THAT(Results(), ElementsAre("dos líneas" + std::string(1490, 'x')));
}

}  // namespace
}  // namespace nomina
