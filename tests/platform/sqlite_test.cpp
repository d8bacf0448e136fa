// What only the embedded database does.
#include <fstream>

#include "host/setup.h"
#include "platform/database/file_manager.h"
#include "platform/database/sqlite/sqlite_connection.h"
#include "platform/database/translation.h"
#include "siblings/kd80/catalogs.h"
#include "support/test_database.h"

namespace nomina {
namespace {

using enum DataError::Kind;

class Sqlite : public testing::Test {
 protected:
  Sqlite() {
    SetUpDatabase("ADMIN", 0);
    Add(TMT::Record.fields(), {{"01", "Ingreso"}});
  }

  static void InsertLongReasons() {
    for (int code = 10; code < 99; ++code)
      Add(TMT::Record.fields(), {{code, std::string(120, 'x')}});
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "NOMINA.db";
  Database database{OpenSqlite(file, std::chrono::milliseconds{20})};
};

TEST_F(Sqlite, ValuesThatTheRecordCannotHoldSurviveAnEditOfAnotherField) {
  // As another program may write them: none of ours would store a date that is none.
  database.Execute("INSERT INTO MNDC VALUES ('soon', 'DÓLAR', NULL, '円', 'much')");
  ASSERT_TRUE(Access(MNDC::Record).Send("SELECT * FROM MNDC").Next());
  EXPECT_EQ(MNDC::ORIGEN(), "DÓL");
  MNDC::TASAPROY = 2;
  Access(MNDC::Record).Update();
  EXPECT_THAT(Query("SELECT * FROM MNDC WHERE TASA IS NULL"), ElementsAre("soon|DÓLAR||円|2"));
}

// Each would compare a date's ISO text where the server compares dates, convert it as the server
// doesn't, or put it beside values that it meets in a row.
TEST_F(Sqlite, ADateThatMeetsWhatCantBeToldApartIsRefused) {
  for (const std::string sql : {
           "SELECT * FROM MNDC WHERE (FECHA, ORIGEN) = ('20260102', 'USD')",
           "SELECT * FROM MNDC WHERE FECHA + 1 > '20260102'",
           "SELECT * FROM MNDC WHERE CAST(FECHA AS VARCHAR(10)) = '2026-01-02'",
           "SELECT * FROM MNDC WHERE FECHA = '20260102' COLLATE NOCASE",
           "SELECT * FROM MNDC WHERE ORIGEN = 'USD' AND FECHA",
           "SELECT * FROM MNDC WHERE FECHA IN (SELECT ORIGEN FROM MNDC)",
           "INSERT INTO MND (MONEDA) SELECT FECHA FROM MNDC",
       }) {
    const std::optional failure = FailureOf([&] { database.dialect().Translate(sql); });
    EXPECT_TRUE(failure == BadData || failure == Rejected) << sql;
  }
}

// Each literal is a date, as the server converts or refuses it, never a text kept as it stands.
TEST_F(Sqlite, EachSelectOfAUnionFillsADateWithADate) {
  Query(
      "INSERT INTO MNDC (FECHA, ORIGEN) SELECT '20260319', 'A' UNION ALL "
      "SELECT '2026-03-20 08:00', 'B'");
  EXPECT_THAT(
      Query("SELECT FECHA FROM MNDC ORDER BY FECHA"), ElementsAre("2026-03-19", "2026-03-20"));
}

// A seek binds the key of its value, worked out here, against the indexed key that SQLite works
// out: if the two ever differed, rows would be skipped.
TEST_F(Sqlite, AKeyWorkedOutBeforeBindingIsTheOneThatTheIndexesHold) {
  std::vector<std::string> texts{"", " ", "  x  ", "\tx ", "año Ñandú", "Mañana", "ÿ", "1ª"};
  for (unsigned letter = 1; letter < 0x800; ++letter) {
    // UTF-8, of one or two bytes.
    std::string text(1, static_cast<char>(letter));
    if (letter >= 0x80)
      text = {static_cast<char>(0xC0 | letter >> 6), static_cast<char>(0x80 | (letter & 0x3F))};
    texts.push_back(text + "a ");
  }
  for (const std::string& text : texts) {
    const Row key = database.Execute({"SELECT " + SpanishSortKey("?"), {text}}).at(0);
    EXPECT_EQ(SqliteSpanishSortKeyOf(text), key.at(0).text()) << text;
  }
}

TEST_F(Sqlite, EachFaultOfTheFileHasItsOwnError) {
  const auto other = OpenSqlite(file);
  other->Execute("BEGIN EXCLUSIVE");
  EXPECT_EQ(FailureOf([] { Find(TMT::TMTLLAVE, {"01"}); }), Locked);
  other->Rollback();

  database.Execute("PRAGMA query_only = 1");
  EXPECT_EQ(FailureOf(InsertLongReasons), ReadOnly);
  database.Execute("PRAGMA query_only = 0");

  database.Execute("PRAGMA max_page_count = 1");
  EXPECT_EQ(FailureOf([] {
              Transaction transaction;
              InsertLongReasons();
              transaction.Commit();
            }),
            Full);
  EXPECT_THAT(Query("SELECT * FROM TMT"), ElementsAre("01|Ingreso"));

  std::ofstream{file} << std::string(8192, 'x');
  EXPECT_EQ(FailureOf([] { Find(TMT::TMTLLAVE, {"01"}); }), Damaged);
}

TEST_F(Sqlite, TheFilesOfTheFolderAreTheServersDatabases) {
  std::filesystem::copy_file(file, folder.path() / "a]b'c.db");
  Query("DELETE FROM TMT");
  EXPECT_THAT(Query(" SELECT * FROM MASTER..SYSDATABASES "),
              ElementsAre("master|1|01", "NOMINA|2|02", "a]b'c|3|02"));
  EXPECT_THAT(Query("SELECT MOTIVO FROM " + QuoteName("a]b'c") + "..TMT"), ElementsAre("Ingreso"));
  EXPECT_THAT(Query("SELECT MOTIVO FROM nomina..TMT"), IsEmpty());
  EXPECT_EQ(FailureOf([] { Query("SELECT * FROM [./NOMINA]..TMT"); }), Rejected);
}

TEST_F(Sqlite, ABusyDatabaseThatWasOnlyQueriedHoldsUpNoTransaction) {
  std::filesystem::copy_file(file, folder.path() / "OTRA.db");
  Query("SELECT * FROM OTRA..TMT");
  const auto other = OpenSqlite(folder.path() / "OTRA.db");
  other->Begin();
  EXPECT_EQ(FailureOf([] { Transaction{}.Commit(); }), std::nullopt);
}

TEST_F(Sqlite, TheStockShellCanWriteTheFile) {
  const std::string shell =
      "sqlite3 '" + file.string() + "' \"INSERT INTO TMT VALUES ('ñ ', 'Año')\"";
  ASSERT_EQ(std::system(shell.c_str()), 0);
  EXPECT_TRUE(Find(TMT::TMTLLAVE, {"Ñ"}));
}

}  // namespace
}  // namespace nomina
