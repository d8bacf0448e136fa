/*
 * Fills MND and its child MNDC, then works on them both through records (Add, Find, Relate) and
 * through raw statements sent with Query. Query goes round the records, so a test can change a row
 * behind a record's back and see what Update or Delete makes of it. Failures come back from
 * FailureOf as a DataError kind, and the rows are read again afterwards to show what was kept. The
 * on_server branch marks where the engines need different statements.
 */
#include "platform/database/file_manager.h"
#include "platform/database/relation_manager.h"
#include "platform/values/text.h"
#include "siblings/kd80/catalogs.h"
#include "siblings/kd80/services.h"
#include "support/test_database.h"

namespace nomina {
namespace {

using enum DataError::Kind;

class Tables : public DatabaseTest {
 protected:
  Tables() {
    Add(MND::Record.fields(), {{"COP", "Peso"}, {"USD", "Dólar"}, {"Ñ1", "Otra"}});
    // USD is the ORIGEN of one row and the DESTINO of another, so renaming it must reach both
    // columns. XXX matches no row of MND and must stay as it is.
    Add({MNDC::ORIGEN, MNDC::FECHA, MNDC::DESTINO},
        {{"USD", Day(2026, 1, 2), "COP"}, {"COP", Day(2026, 1, 2), "USD"}, {"XXX", Date{}, "XXX"}});
  }

  static Texts Rates() { return Query("SELECT ORIGEN, DESTINO FROM MNDC ORDER BY ORIGEN"); }
};

TEST_F(Tables, CodesAreTheSameInAnyCase) {
  EXPECT_TRUE(Find(MND::MNDLLAVE, {"ñ1 "}));
  // Ñ is a letter of its own, not an N with an accent, while case and trailing spaces make no
  // difference.
  EXPECT_FALSE(Find(MND::MNDLLAVE, {"N1"}));
  EXPECT_EQ(FailureOf([] { Add({MND::MONEDA}, {{"ñ1"}}); }), DuplicateKey);
  EXPECT_THAT(Query("SELECT MONEDA FROM MND WHERE MND.MONEDA = 'ñ1  '"), ElementsAre("Ñ1"));
  EXPECT_THAT(Query("SELECT MONEDA FROM MND WHERE MONEDA IN ('usd ', 'x') AND INDECONOMICO = ' '"),
              ElementsAre("USD"));
}

TEST_F(Tables, ARowThatSomebodyElseChangedOrDeletedIsNotOverwritten) {
  Find(MND::MNDLLAVE, {"Ñ1"});
  MND::DESCRIPCION = "Mine";
  Query("UPDATE MND SET DESCRIPCION = 'OTRA' WHERE MONEDA = 'Ñ1'");
  // The row no longer holds what Find read, so neither a save nor a deletion goes ahead, and the
  // typed value stays in the record.
  EXPECT_EQ(FailureOf([] { Relate(MND::Record).Update(); }), ChangedByOther);
  EXPECT_EQ(FailureOf([] { Relate(MND::Record).Delete(); }), ChangedByOther);
  EXPECT_EQ(MND::DESCRIPCION(), "Mine");
  EXPECT_THAT(Query("SELECT DESCRIPCION FROM MND WHERE MONEDA = 'Ñ1'"), ElementsAre("OTRA"));

  Query("DELETE FROM MND WHERE MONEDA = 'Ñ1'");
  EXPECT_EQ(FailureOf([] { Relate(MND::Record).Update(); }), DeletedByOther);
}

TEST_F(Tables, ACharacterThatTheRecordCannotHoldIsRefused) {
  EXPECT_EQ(FailureOf([] { Add(MND::Record.fields(), {{"JPY", "円"}}); }), BadValue);
  EXPECT_FALSE(Find(MND::MNDLLAVE, {"JPY"}));
}

TEST_F(Tables, ANewCodeCarriesTheChildrenAlongOrChangesNothing) {
  Find(MND::MNDLLAVE, {"USD"});
  MND::MONEDA = "DOL";
  FailWhenSqlHas("SET DESTINO");
  EXPECT_EQ(FailureOf([] { Relate(MND::Record).Update(); }), Unreachable);
  // Whatever the rename wrote before the failing statement is undone. The record still holds DOL,
  // so the second Update needs no new Find.
  EXPECT_THAT(Rates(), ElementsAre("COP|USD", "USD|COP", "XXX|XXX"));

  StopFailing();
  Relate(MND::Record).Update();
  EXPECT_THAT(Rates(), ElementsAre("COP|DOL", "DOL|COP", "XXX|XXX"));
}

TEST_F(Tables, AParentWithChildrenIsNotDeleted) {
  Find(MND::MNDLLAVE, {"USD"});
  EXPECT_THAT([] { Relate(MND::Record).Delete(); },
              testing::ThrowsMessage<DataError>(HasSubstr("Tasas de Cambio (MNDC)")));
  // Besides proving that the row is still there, this reads it again for the Delete below.
  EXPECT_TRUE(Find(MND::MNDLLAVE, {"USD"}));

  Query("DELETE FROM MNDC");
  Relate(MND::Record).Delete();
  EXPECT_FALSE(Find(MND::MNDLLAVE, {"USD"}));
}

TEST_F(Tables, AFailedInnerTransactionSpoilsTheOuter) {
  {
    Transaction outer;
    Query("DELETE FROM MNDC");
    { const Transaction abandoned; }
    // The inner transaction ended without a Commit, so the outer one can't commit either, and the
    // deletion of MNDC is undone when it goes out of scope.
    EXPECT_EQ(FailureOf([&] { outer.Commit(); }), Rejected);
  }
  EXPECT_EQ(Rates().size(), 3U);
}

TEST_F(Tables, AStatementDeliversItsColumnsByPosition) {
  ResultRows rows =
      Access(WDUM::Record).Send(" SELECT DESCRIPCION,MONEDA FROM MND WHERE MONEDA = 'USD' ");
  ASSERT_TRUE(rows.Next());
  EXPECT_EQ(WDUM::CAMPO1() + "/" + WDUM::CAMPO2() + "/" + WDUM::CAMPO3(), "Dólar/USD/");
  EXPECT_FALSE(rows.Next());
  // Inside a literal, dots, semicolons, dashes and question marks are plain text and must come
  // back untouched.
  EXPECT_THAT(Query("SELECT 'A..B; -- ? MONEDA = ''x'''"), ElementsAre("A..B; -- ? MONEDA = 'x'"));
}

// In every place of a statement that takes one, a date is read as the server reads it; a value
// that the server takes for no date is refused, and the statement writes nothing.
TEST_F(Tables, ADateThatAStatementWritesIsStoredAsADate) {
  Query(
      "INSERT INTO MNDC (ORIGEN, DESTINO, FECHA) VALUES ('EUR', 'COP', '20260315'), "
      "('EUR', 'MXN', '2026-03-14 10:00')");
  // Without a column list the values go by the table's column order. One seeded row has ORIGEN
  // USD, so one row is added.
  Query(
      "INSERT INTO MNDC SELECT '2026-03-16 08:00', 'EUR', TASA, 'USD', TASAPROY FROM MNDC "
      "WHERE ORIGEN = 'USD'");
  Query("INSERT INTO NOMINA..MNDC (FECHA, ORIGEN, DESTINO) VALUES ('20260317', 'EUR', 'BRL')");
  Query("UPDATE MNDC SET FECHA = '20260318' WHERE DESTINO = 'MXN'");
  const auto dated = [] {
    return Query(
        "SELECT DESTINO FROM MNDC WHERE FECHA BETWEEN '20260315' AND '20260318' ORDER BY FECHA");
  };
  // MXN was dated the 14th, outside the range, until the UPDATE moved it to the 18th, hence its
  // place at the end.
  EXPECT_THAT(dated(), ElementsAre("COP", "USD", "BRL", "MXN"));

  for (const char* sql : {
           "INSERT INTO MNDC (ORIGEN, DESTINO, FECHA) VALUES ('EUR', 'ARS', '20260316'), "
           "('EUR', 'CLP', '2026-03-32')",
           "INSERT INTO MNDC (FECHA, ORIGEN, DESTINO) SELECT '20260316 basura', 'EUR', 'PEN'",
           "UPDATE MNDC SET FECHA = '2026-03-15T25:00' WHERE DESTINO = 'MXN'",
           "UPDATE MNDC SET FECHA = 20260315 WHERE DESTINO = 'MXN'",
       }) {
    // The first row of the ARS statement is valid by itself; its absence below shows that a
    // statement is refused whole.
    EXPECT_TRUE(FailureOf([&] { Query(sql); })) << sql;
  }
  EXPECT_THAT(dated(), ElementsAre("COP", "USD", "BRL", "MXN"));
}

// Only what a statement says is its own fault, and only a value that it meets is the data's: a want
// of time or of room is neither.
TEST_F(Tables, AFailureTellsTheStatementFromTheValuesThatItMeetsAndFromAllElse) {
  EXPECT_EQ(FailureOf([] { Query("SELECT NO_SUCH FROM MND"); }), Rejected);
  // The subtraction gives the lowest 64-bit integer, whose absolute value doesn't fit in 64 bits.
  EXPECT_EQ(FailureOf([] { Query("SELECT ABS(-9223372036854775807 - 1) FROM MND"); }), BadData);
  if (!on_server) {
    EXPECT_EQ(FailureOf([] { EngineQuery("SELECT zeroblob(2000000000)"); }), Failed);
    return;
  }
  const std::pair<const char*, const char*> limits[] = {
      {"statement_timeout = 100", "SELECT COUNT(*) FROM generate_series(1, 1000000000)"},
      {"temp_file_limit = 64", "SELECT g FROM generate_series(1, 1000000) g ORDER BY g DESC"},
  };
  Database& database = Database::Current();
  for (const auto& [limit, sql] : limits) {
    database.Execute("SET " + std::string{limit});
    EXPECT_EQ(FailureOf([&] { database.Execute(sql); }), Failed) << limit;
    // The setting's name is the text before the first space, as in "statement_timeout". Left in
    // place, the limit would also hold for later statements on this connection.
    database.Execute("RESET " + std::string{Split(limit, ' ').front()});
  }
}

TEST_F(Tables, ASecondStatementIsNeverRun) {
  // In the second text the quote inside the comment opens no literal; a scan that thought so would
  // miss the semicolon.
  for (const char* sql : {"DELETE FROM MNDC; DELETE FROM MND",
                          "SELECT 1 /* ' */; DELETE FROM MNDC --'", "SELECT 'open"}) {
    EXPECT_EQ(FailureOf([&] { Query(sql); }), Rejected) << sql;
  }
  EXPECT_EQ(Rates().size(), 3U);
}

}  // namespace
}  // namespace nomina
