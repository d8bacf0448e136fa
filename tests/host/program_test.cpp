#include "host/program.h"

#include <fstream>

#include "host/menus.h"
#include "host/offers.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "siblings/kd80/catalogs.h"
#include "support/user.h"

namespace nomina {
namespace {

class Program : public testing::Test {
 protected:
  int Run(Texts arguments) const {
    arguments.insert(arguments.begin(), {"--data", folder.path().string()});
    return RunProgram(arguments);
  }

  Texts Ask(const std::string& sql) const {
    const Database database{OpenSqlite(folder.path() / "NOMINA.db")};
    return Query(sql);
  }

  TemporaryFolder folder;
};

TEST_F(Program, InitFillsANewDatabaseAndOnlyCompletesAnOldOne) {
  ASSERT_EQ(Run({"--init", "--employees", "3"}), 0);
  Ask("DROP TABLE TMT");
  ASSERT_EQ(Run({"--init", "--employees", "50"}), 0);
  EXPECT_THAT(Ask("SELECT COUNT(*) FROM EMP"), ElementsAre("3"));
  EXPECT_THAT(Ask("SELECT * FROM TMT"), IsEmpty());
}

TEST_F(Program, TheSecondDatabaseComesOnlyWithANewSampleCompany) {
  ASSERT_EQ(Run({"--init", "--employees", "0"}), 0);
  ASSERT_EQ(Run({"--init", "--employees", "1"}), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PRUEBAS.db"));
  for (int i = 0; i < 2; ++i) {  // The second time it is already there.
    std::filesystem::remove(folder.path() / "NOMINA.db");
    ASSERT_EQ(Run({"--init", "--employees", "1"}), 0);
    EXPECT_EQ(Ask("SELECT COUNT(*) FROM PRUEBAS..CVR"), Ask("SELECT COUNT(*) FROM CVR"));
  }
}

TEST_F(Program, WhatCannotStartSaysWhyInOneLine) {
  const auto expect_refusal = [&](const Texts& arguments, const char* reason) {
    testing::internal::CaptureStderr();
    EXPECT_NE(Run(arguments), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(reason));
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
  std::ofstream{folder.path() / "NOMINA.db"} << std::string(8192, 'x');
  expect_refusal({"--init"}, "dañada");
}

using Menus = ScreenTest;

TEST_F(Menus, OfferOnlyScreensThatExist) {
  for (const SubsystemMenu& menu : SubsystemMenus()) {
    for (const Offer& offer : menu.offers)
      EXPECT_TRUE(QVCO2::FindScreen(offer.screen)) << offer.screen;
  }
}

TEST_F(Menus, AFormOpenedByNameOnlyViewsWithoutTheRightToInsert) {
  SignOn("CONSULTA");
  user.Open([] { Open(*QVCO2::FindScreen("co2:frmtmt")); });
  EXPECT_FALSE(user.CanUse(TMT::COD_MOTIVO));
}

}  // namespace
}  // namespace nomina
