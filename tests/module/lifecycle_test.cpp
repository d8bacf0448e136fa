/*
 * Starts the module twice with different managers and checks that the first call's stay in use,
 * then stops and restarts it to see what a stop lets go of.
 */
#include "frame/shared.h"
#include "module/qvco2.h"
#include "siblings/qvlq/qvlq.h"
#include "support/user.h"

namespace nomina {
namespace {

struct RecordingErrors : ErrorClass {
  void Report(const DataError&) override { procedures.push_back(procedure_name()); }
  Texts procedures;
};

using Lifecycle = ScreenTest;

// One test, because the module starts and stops once in a process.
TEST_F(Lifecycle, TheFirstStartDecidesWhichManagersAreShared) {
  // Static, because SharedErrors still points at the first one when the test ends.
  static RecordingErrors first;
  static RecordingErrors second;
  INIClass late_settings{"unused"};
  QVCO2::INIT(&first, nullptr);
  QVCO2::INIT(&second, &late_settings);
  // The null settings of the first call had already settled on the module's own.
  EXPECT_EQ(SharedSettings, &ModuleSettings);
  EXPECT_EQ(&QVLQ::library.errors(), &first);

  ModuleTranslator.AddTranslation("Motivos de Cambio", "Razones");
  user.Open(CO2::BRWTMT);
  EXPECT_EQ(user.title(), "Razones");
  FailWhenSqlHas("FROM TMT");
  user.Hit(KeyCode::End);
  EXPECT_THAT(first.procedures, ElementsAre("Co2:BrwTMT"));

  QVCO2::KILL();
  QVCO2::INIT(&second, nullptr);
  EXPECT_NE(&QVLQ::library.errors(), &first);
  EXPECT_EQ(SharedErrors, &first);
}

}  // namespace
}  // namespace nomina
