/*
 * Runs the program's entry point inside the test process on a temporary data folder, then opens
 * the database it made to see what is there. The tests cover creating and completing a company,
 * the messages and file permissions that come with it, refusals to start, and the example program,
 * which runs as a process of its own. Runs within a test share the folder, so later steps build on
 * the files that earlier ones left. A last group checks the menus and opening a screen by its
 * name.
 */
#include "host/program.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/menus.h"
#include "host/offers.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/qt/application.h"
#include "siblings/kd80/catalogs.h"
#include "support/user.h"

namespace nomina {
namespace {

class Program : public testing::Test {
 protected:
  int Run(Texts arguments) const {
    // Put in front, so that a test's own arguments follow the folder and a faulty one can come
    // last.
    arguments.insert(arguments.begin(), {"--data", folder.path().string()});
    return RunProgram(arguments);
  }

  Texts Ask(const std::string& sql) const {
    // Query takes no connection and works on the one open here. It closes on return, before the
    // next run opens the same file.
    const Database database{OpenSqlite(folder.path() / "NOMINA.db")};
    return Query(sql);
  }
  void AskEngine(const std::string& sql) const {
    const Database database{OpenSqlite(folder.path() / "NOMINA.db")};
    EngineQuery(sql);
  }

  // What it printed.
  std::string Said(Texts arguments) const {
    testing::internal::CaptureStdout();
    // A failed expectation lets the function go on, so the capture that was started is also ended.
    EXPECT_EQ(Run(std::move(arguments)), 0);
    return testing::internal::GetCapturedStdout();
  }

  TemporaryFolder folder;
};

// Each says what it made, or that it left the company alone.
TEST_F(Program, InitFillsANewDatabaseAndOnlyCompletesAnOldOne) {
  const std::string made = Said({"--init", "--employees", "3"});
  // Leaves a company that lacks one table. The next run must put the table back empty and ignore
  // the 50, so EMP still counts 3.
  AskEngine("DROP TABLE TMT");
  const std::string completed = Said({"--init", "--employees", "50"});
  const std::string left = Said({"--init"});
  EXPECT_THAT(Ask("SELECT COUNT(*) FROM EMP"), ElementsAre("3"));
  EXPECT_THAT(Ask("SELECT * FROM TMT"), IsEmpty());

  const std::string database = (folder.path() / "NOMINA.db").string();
  EXPECT_THAT(made, HasSubstr("Se creó " + database + ", con sus "));
  EXPECT_THAT(made, HasSubstr("Su administrador es " + AccountName() + "."));
  EXPECT_THAT(made, HasSubstr("una empresa de muestra de 3 empleados."));
  EXPECT_THAT(made, HasSubstr("PRUEBAS.db"));
  EXPECT_EQ(completed, "Se creó en " + database + " la tabla que le faltaba.\nEn " + database +
                           " ya hay una empresa, que se dejó como estaba; la empresa de muestra "
                           "solo se crea en una base nueva.\n");
  // Without --employees there is no sample company to explain away, so the message is shorter.
  EXPECT_EQ(left, "En " + database + " ya hay una empresa, que se dejó como estaba.\n");
}

TEST_F(Program, ALongFillShowsHowFarItHasCome) {
  const std::string said = Said({"--init", "--employees", "10000"});
  EXPECT_THAT(said, testing::StartsWith(
                        "Creando una empresa de muestra de 10.000 empleados…\n  10 %\n  20 %\n"
                        "  30 %\n  40 %\n  50 %\n  60 %\n  70 %\n  80 %\n  90 %\n  100 %\n"
                        "Se creó "));
}

TEST_F(Program, TheSecondDatabaseComesOnlyWithANewSampleCompany) {
  // A company of 0 employees brings no second database. The run after it asks for 1, but finds
  // NOMINA.db in place and adds nothing either.
  ASSERT_EQ(Run({"--init", "--employees", "0"}), 0);
  ASSERT_EQ(Run({"--init", "--employees", "1"}), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PRUEBAS.db"));
  for (int i = 0; i < 2; ++i) {  // The second time it is already there.
    std::filesystem::remove(folder.path() / "NOMINA.db");
    ASSERT_EQ(Run({"--init", "--employees", "1"}), 0);
    // Equal counts in the second round show that the PRUEBAS.db left from the first was not filled
    // twice over.
    EXPECT_EQ(Ask("SELECT COUNT(*) FROM PRUEBAS..CVR"), Ask("SELECT COUNT(*) FROM CVR"));
  }
}

// A company holds everyone's pay: what --init makes is its owner's alone, even where new files are
// everyone's. What was there keeps the permissions that it was given, which may share it.
TEST_F(Program, WhatInitMakesIsItsOwnersAloneAndWhatWasThereIsLeftAsItWas) {
  namespace fs = std::filesystem;
  // With no mask, new files would be open to everyone, so the modes below come from the program
  // itself. The mask belongs to the whole process and is put back at the end; the checks are all
  // EXPECT, so a failed one does not skip that.
  const mode_t umask_was = ::umask(0);
  const auto init = [](const fs::path& data) {
    return RunProgram({"--data", data.string(), "--init", "--employees", "1"});
  };
  const auto mode = [](const fs::path& path) {
    // Drops the file type and keeps the permission bits, which makes the result comparable with an
    // octal number.
    return static_cast<int>(fs::status(path).permissions() & fs::perms::all);
  };

  const fs::path made = folder.path() / "nueva" / "empresa";
  EXPECT_EQ(init(made), 0);
  // The folder on the way is made by the same run and has to be as closed as the last one.
  EXPECT_EQ(mode(made.parent_path()), 0700);
  EXPECT_EQ(mode(made), 0700);
  EXPECT_EQ(mode(made / "NOMINA.db"), 0600);
  EXPECT_EQ(mode(made / "PRUEBAS.db"), 0600);

  const fs::path shared = folder.path() / "compartida";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms{0770});
  EXPECT_EQ(init(shared), 0);
  EXPECT_EQ(mode(shared), 0770);
  EXPECT_EQ(mode(shared / "NOMINA.db"), 0600) << "Made here, it is still the owner's alone";
  // Sharing is granted by hand after the file was made at 0600; a second run must not take it
  // back.
  fs::permissions(shared / "NOMINA.db", fs::perms{0660});
  EXPECT_EQ(init(shared), 0);
  EXPECT_EQ(mode(shared / "NOMINA.db"), 0660);
  ::umask(umask_was);
}

TEST_F(Program, WhatCannotStartSaysWhyInOneLine) {
  const auto expect_refusal = [&](const Texts& arguments, const char* reason) {
    testing::internal::CaptureStderr();
    EXPECT_NE(Run(arguments), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(reason));
    // One newline means one line: a reason spread over several, or followed by a usage text, would
    // fail.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
  };
  expect_refusal({"--frobnicate"}, "--frobnicate");
  expect_refusal({"--init", "--employees", "-1"}, "--employees");
  expect_refusal({"--open"}, "--open");
  expect_refusal({"--print-schema", "other"}, "sqlserver");
  expect_refusal({"--odbc", "Nomina", "--user", "ADMIN"}, "--user");
  expect_refusal({"--odbc", "NoSuchSource", "--init"}, "No existe ese origen de datos");
  expect_refusal({"--open", "CO2:NADA"}, "CO2:NADA");
  expect_refusal({"--employees", "0", "--user", "NADIE", "--open", "CO2:BRWTMT"}, "NADIE");
  // Must stay last, as it overwrites the database with 8192 bytes that are not one. The unnamed
  // stream closes at the end of the statement, so the bytes are on disk before the run.
  std::ofstream{folder.path() / "NOMINA.db"} << std::string(8192, 'x');
  expect_refusal({"--init"}, "dañada");
}

// The main program that the README shows, as it stands there, in a folder that has no database.
TEST_F(Program, TheExampleMainProgramSaysWhatIsMissingAndMakesNothing) {
  const std::filesystem::path said = folder.path() / "dicho.txt";
  const auto run_example = [&] {
    // The example is given no folder and looks in the current one, hence the cd. What it writes to
    // the error stream goes to a file that each run overwrites.
    const std::string command =
        "cd '" + folder.path().string() + "' && '" README_EXAMPLE "' 2>'" + said.string() + "'";
    return std::system(command.c_str());
  };
  const auto what_it_said = [&] {
    std::ostringstream text;
    text << std::ifstream{said}.rdbuf();
    return text.str();
  };

  EXPECT_NE(run_example(), 0);
  EXPECT_EQ(what_it_said(), "Aquí no hay ningún NOMINA.db; créelo antes con --init.\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "NOMINA.db"));

  // SQLite takes an empty file for a database without tables. The program therefore gets past the
  // missing file and has to name a table, USR, that it cannot find.
  std::ofstream{folder.path() / "NOMINA.db"}.close();
  EXPECT_NE(run_example(), 0);
  EXPECT_THAT(what_it_said(), HasSubstr("USR"));
}

using Menus = ScreenTest;

TEST_F(Menus, OfferOnlyScreensThatExist) {
  for (const SubsystemMenu& menu : SubsystemMenus()) {
    // Each name offered must lead to a screen; a misspelt one would otherwise show up when a user
    // picks it.
    for (const Offer& offer : menu.offers)
      EXPECT_TRUE(QVCO2::FindScreen(offer.screen)) << offer.screen;
  }
}

TEST_F(Menus, AFormOpenedByNameOnlyViewsWithoutTheRightToInsert) {
  SignOn("CONSULTA");
  // The name is in lower case, and the result is used without a check, so the look-up has to
  // accept it in that form.
  user.Open([] { Open(*QVCO2::FindScreen("co2:frmtmt")); });
  EXPECT_FALSE(user.CanUse(TMT::COD_MOTIVO));
}

}  // namespace
}  // namespace nomina
