/*
 * Runs what the services produce against the test's own database: literals are selected back, a
 * filter is put into a WHERE, and drawn numbers are inserted as keys.
 */
#include "siblings/qvlq/qvlq.h"

#include <sys/wait.h>
#include <unistd.h>

#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/globals.h"
#include "siblings/kd80/services.h"
#include "support/user.h"

namespace nomina {
namespace {

using Qvlq = ScreenTest;

TEST_F(Qvlq, AnyTextComesBackFromItsLiteralUnchanged) {
  for (const char* text : {"O'Neil", "'", "''; DROP TABLE TMT; --", "a\\'b", "/* ? */", "X..Y [z]",
                           "línea\nñ", " ) OR (1=1", "", "\\", "a\\\nb", "$$ {fn user()} :a @b"}) {
    EXPECT_THAT(Query("SELECT " + FNSQLFMT(text)), ElementsAre(text));
  }
}

TEST_F(Qvlq, WhatIsNotStoredHasItsDefault) {
  SetVariable("EmpRet", "S");
  Add(FJO::Record.fields(), {{"P", 0.5}});
  Add(FSA::Record.fields(), {{"1", "", "F", 1.3}});
  // Stored as "EmpRet" and asked for as "EMPRET": the case of a variable's name doesn't matter.
  EXPECT_EQ(LEERVSV("EMPRET", 0, "", "Alfanumerica", "N"), "S");
  EXPECT_EQ(LEERVSV("Other", 0, "", "Alfanumerica", "N"), "N");
  EXPECT_EQ(O_FACTOR("P"), 0.5);
  EXPECT_EQ(O_FACTOR("C"), 1);
  EXPECT_EQ(O_FCTHSL("1", "", "F"), 1.3);
  EXPECT_EQ(O_FCTHSL("2", "", "F"), 1);
  EXPECT_EQ(VERDTR("9", 0), "");
}

TEST_F(Qvlq, UnreadableSelfServiceRulesAdmitNoRow) {
  Add({TMT::COD_MOTIVO}, {{"01"}});
  FailWhenSqlHas("FROM SSV");
  user.Open([] { O_VERSELFSV(0, 9); });
  user.Dismiss();
  // An empty filter would break this statement and a true one would return the row added above, so
  // the filter must be a condition that is false.
  EXPECT_THAT(Query("SELECT * FROM TMT WHERE " + GLO::FILTRO_SELF), IsEmpty());
}

TEST_F(Qvlq, ProcessesDrawingAtOnceNeverGetTheSameNumber) {
  constexpr int kProcesses = 8;
  constexpr int kDraws = 10;
  GLO::MODULO = "ZUKPEMPH";
  for (int i = 0; i < kProcesses; ++i) {
    if (fork() != 0) continue;
    const bool failed =
        FailureOf([&] {
          // A connection inherited through fork would be shared between processes, so each child
          // opens its own.
          const Database own{Connect()};
          for (int draw = 0; draw < kDraws; ++draw) {
            OGENCNS();
            Add({TMT::COD_MOTIVO}, {{CNS::NUMERO}});  // The key refuses a number given before.
          }
        }).has_value();
    // Ends the child here, before it can go on with the loop or destroy the fixture, whose
    // database the others still use.
    _exit(failed ? 1 : 0);
  }
  for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0);
  EXPECT_THAT(Query("SELECT COUNT(*) FROM TMT"), ElementsAre("80"));
}

}  // namespace
}  // namespace nomina
